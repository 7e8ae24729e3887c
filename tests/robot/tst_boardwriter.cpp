#include "BoardWriter.h"
#include "Common.h"
#include "LogCapture.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(BoardWriter::Outcome)
Q_DECLARE_METATYPE(FailureCause::Cause)

namespace {

LogCapture &logCapture()
{
    static LogCapture capture(LogCapture::PassOnWarnings);
    return capture;
}

// What esptool 4.7 prints for one image: its progress, the write and the check.
QByteArray imageTranscript(const char *address, const QList<int> &percents)
{
    QByteArray script = QByteArray("echo 'Compressed 8192 bytes to 47...'\n");
    for (int percent : percents)
        script += "echo 'Writing at " + QByteArray(address) + "... (" + QByteArray::number(percent)
                  + " %)'\n";
    script += "echo 'Wrote 8192 bytes (47 compressed) at " + QByteArray(address)
              + " in 0.1 seconds (effective 546.1 kbit/s)...'\n"
                "echo 'Hash of data verified.'\n";
    return script;
}

QByteArray connectTranscript()
{
    return "echo 'Connecting....'\n"
           "echo 'Chip is ESP32-D0WD-V3 (revision v3.0)'\n"
           "echo 'MAC: 24:0a:c4:5a:71:3e'\n"
           "echo 'Uploading stub...'\n";
}

QByteArray completeTranscript()
{
    return connectTranscript() + imageTranscript("0x0000e000", {100})
           + imageTranscript("0x00001000", {50, 100}) + imageTranscript("0x00008000", {100})
           + imageTranscript("0x00010000", {14, 100})
           + "echo\necho 'Leaving...'\necho 'Hard resetting via RTS pin...'\n";
}

} // namespace

// The writer runs fake flashing tools, shell scripts that print what esptool
// prints; tst_robotsim runs the real one.
class TestBoardWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void results_data();
    void results();
    void refusedImageStartsNoTool();
    void toolWritesTheCheckedBytes();
    void cancel();
    void writersRunSideBySide();

private:
    QString tool(const QString &name) const { return m_dir.filePath(name); }
    void writeTool(const QString &name, const QByteArray &body);
    // Runs one write to its end and returns the results it reported.
    QList<BoardWriter::Result> write(BoardWriter &writer, const QString &port);

    QTemporaryDir m_dir;
};

void TestBoardWriter::initTestCase()
{
    // The data directory holds the tool's copies of the images.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir().mkpath(vtinst::appDataDir().absolutePath()));
    QVERIFY(m_dir.isValid());
    // The tool finds the images by bare name in its working directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(QFile::copy(QStringLiteral(VTINST_FIRMWARE_BUILD_DIR "/tilsor.bin"), "tilsor.bin"));
    logCapture();
}

void TestBoardWriter::init()
{
    logCapture().clear();
}

void TestBoardWriter::writeTool(const QString &name, const QByteArray &body)
{
    QVERIFY(writeFile(tool(name), "#!/bin/sh\n" + body));
    QVERIFY(QFile::setPermissions(tool(name), QFile::ReadOwner | QFile::ExeOwner));
}

QList<BoardWriter::Result> TestBoardWriter::write(BoardWriter &writer, const QString &port)
{
    QSignalSpy finished(&writer, &BoardWriter::finished);
    writer.start(port, QStringLiteral("tilsor.bin"));
    if (finished.isEmpty())
        finished.wait(20000);
    // Whatever the process reports after the result must not reach anyone.
    QTest::qWait(100);
    QList<BoardWriter::Result> results;
    for (const QList<QVariant> &arguments : std::as_const(finished))
        results.append(arguments.first().value<BoardWriter::Result>());
    return results;
}

void TestBoardWriter::results_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<BoardWriter::Outcome>("outcome");
    QTest::addColumn<FailureCause::Cause>("cause");
    QTest::addColumn<int>("verified");
    QTest::addColumn<QString>("mac");
    // Each progress report as "image:percent".
    QTest::addColumn<QStringList>("progress");

    const QStringList allProgress = {"0:100", "1:50", "1:100", "2:100", "3:14", "3:100"};
    QTest::newRow("verified") << completeTranscript() << BoardWriter::Verified
                              << FailureCause::Unknown << 4 << "24:0a:c4:5a:71:3e" << allProgress;
    QTest::newRow("written, not verified")
        << connectTranscript() + imageTranscript("0x00010000", {100}) + "echo 'Leaving...'\n"
        << BoardWriter::WrittenNotVerified << FailureCause::Unknown << 1 << "24:0a:c4:5a:71:3e"
        << QStringList{"0:100"};
    QTest::newRow("failed with a cause")
        << QByteArray("echo 'A fatal error occurred: Failed to connect to ESP32: No serial data "
                      "received.'\nexit 2\n")
        << BoardWriter::Failed << FailureCause::BoardNotAnswering << 0 << QString()
        << QStringList();
    // A crash after the start is a failed write with its own cause, and it
    // outweighs what the tool printed before.
    QTest::newRow("crashed") << connectTranscript()
                                    + "echo 'Writing at 0x0000e000... (30 %)'\n"
                                      "echo 'Lost connection, retrying...'\nkill -SEGV $$\n"
                             << BoardWriter::Failed << FailureCause::ToolCrashed << 0
                             << "24:0a:c4:5a:71:3e" << QStringList{"0:30"};
    QTest::newRow("not started") << QByteArray() << BoardWriter::ToolNotStarted
                                 << FailureCause::Unknown << 0 << QString() << QStringList();
}

void TestBoardWriter::results()
{
    QFETCH(QByteArray, script);
    QFETCH(BoardWriter::Outcome, outcome);
    QFETCH(FailureCause::Cause, cause);
    QFETCH(int, verified);
    QFETCH(QString, mac);
    QFETCH(QStringList, progress);

    if (!script.isEmpty())
        writeTool("esptool", script);
    else
        QFile::remove(tool("esptool"));
    BoardWriter writer([this] { return tool("esptool"); }, nullptr);
    QSignalSpy started(&writer, &BoardWriter::started);
    QSignalSpy macs(&writer, &BoardWriter::macRead);
    QStringList progressSeen;
    connect(&writer, &BoardWriter::progress, this, [&](int image, int percent) {
        progressSeen.append(QStringLiteral("%1:%2").arg(image).arg(percent));
    });
    bool runningAtResult = true;
    connect(&writer, &BoardWriter::finished, this, [&] { runningAtResult = writer.isRunning(); });

    const QList<BoardWriter::Result> results = write(writer, QStringLiteral("/dev/ttyFAKE0"));
    QCOMPARE(results.size(), 1);
    const BoardWriter::Result &result = results.first();
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.cause, cause);
    QCOMPARE(result.verifiedImages, verified);
    QCOMPARE(result.mac, mac);
    QCOMPARE(progressSeen, progress);
    QCOMPARE(started.size(), 1);
    QCOMPARE(macs.size(), mac.isEmpty() ? 0 : 1);
    QVERIFY(!runningAtResult);
    QVERIFY(result.imageProblem.isEmpty());
    QVERIFY(result.elapsed >= 0ms);
}

void TestBoardWriter::refusedImageStartsNoTool()
{
    writeTool("esptool", "echo started > ran\n");
    QVERIFY(writeFile("notes.bin", "Not firmware\n"));
    BoardWriter writer([this] { return tool("esptool"); }, nullptr);
    QSignalSpy started(&writer, &BoardWriter::started);
    QSignalSpy finished(&writer, &BoardWriter::finished);

    writer.start(QStringLiteral("/dev/ttyFAKE0"), QStringLiteral("notes.bin"));
    // Reported before start() returns.
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<BoardWriter::Result>();
    QCOMPARE(result.outcome, BoardWriter::ImageRefused);
    QCOMPARE(result.imageProblem,
             QStringLiteral("it does not start with the ESP32 image magic byte 0xE9"));
    QCOMPARE(started.size(), 0);
    QVERIFY(!writer.isRunning());
    QVERIFY(!QFile::exists("ran"));
}

// The file may change between the check and the moment the tool reads it:
// the tool gets a private copy of the bytes that were checked, which is
// removed after the write.
void TestBoardWriter::toolWritesTheCheckedBytes()
{
    const QByteArray checked = readFile("tilsor.bin");
    QVERIFY(writeFile("mine.bin", checked));
    // The tool replaces the user's file before it reads the one it was given.
    writeTool("esptool",
              "echo 'Not firmware' > mine.bin\n"
              "eval last=\\${$#}\n"
              "cp \"$last\" written.bin\n"
              "echo \"$last\" > given\n");
    BoardWriter writer([this] { return tool("esptool"); }, nullptr);
    QSignalSpy finished(&writer, &BoardWriter::finished);
    writer.start(QStringLiteral("/dev/ttyFAKE0"), QDir::current().filePath("mine.bin"));
    QVERIFY(finished.wait(10000));

    QCOMPARE(readFile("written.bin"), checked);
    const QString given = QString::fromUtf8(readFile("given").trimmed());
    QCOMPARE(QFileInfo(given).absolutePath(), vtinst::appDataDir().absolutePath());
    QVERIFY(!QFileInfo::exists(given));
    // The log names the user's file.
    QCOMPARE(logCapture()
                 .startingWith("/dev/ttyFAKE0 Writing \"" + QDir::current().filePath("mine.bin"))
                 .size(),
             1);
    for (const char *name : {"mine.bin", "written.bin", "given"})
        QFile::remove(name);
}

void TestBoardWriter::cancel()
{
    writeTool("esptool", "echo $$ > cancel.pid\nwhile :; do /bin/sleep 0.05; done\n");
    BoardWriter writer([this] { return tool("esptool"); }, nullptr);
    QSignalSpy finished(&writer, &BoardWriter::finished);
    writer.start(QStringLiteral("/dev/ttyFAKE0"), QStringLiteral("tilsor.bin"));
    QTRY_VERIFY(!readFile("cancel.pid").isEmpty());
    QVERIFY(writer.isRunning());
    // A second write on a busy writer is refused.
    QVERIFY(!writer.start(QStringLiteral("/dev/ttyFAKE1"), QStringLiteral("tilsor.bin")));

    writer.cancel();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<BoardWriter::Result>().outcome, BoardWriter::Cancelled);
    QVERIFY(!writer.isRunning());
    QFile::remove("cancel.pid");
}

// Three writers at once, one of them failing: each reaches its own result,
// and each record of a tool's output names its port.
void TestBoardWriter::writersRunSideBySide()
{
    writeTool("esptool",
              "case \"$4\" in\n"
              "  *1) echo 'A fatal error occurred: MD5 of file does not match data in flash!'\n"
              "      exit 2 ;;\n"
              "esac\n"
              "touch \"started$(basename $4)\"\n"
              // The two that write wait for each other: they run at once.
              "while [ $(ls started* | wc -l) -lt 2 ]; do /bin/sleep 0.02; done\n"
                  + completeTranscript());
    const QStringList ports = {"/dev/ttyFAKE0", "/dev/ttyFAKE1", "/dev/ttyFAKE2"};
    QList<BoardWriter *> writers;
    QMap<QString, BoardWriter::Result> results;
    for (const QString &port : ports) {
        auto *writer = new BoardWriter([this] { return tool("esptool"); }, this);
        connect(writer,
                &BoardWriter::finished,
                this,
                [&results, port](const BoardWriter::Result &r) { results.insert(port, r); });
        writers.append(writer);
    }
    for (int i = 0; i < ports.size(); ++i)
        writers[i]->start(ports[i], QStringLiteral("tilsor.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 20000);
    qDeleteAll(writers);

    QCOMPARE(results.value(ports[0]).outcome, BoardWriter::Verified);
    QCOMPARE(results.value(ports[1]).outcome, BoardWriter::Failed);
    QCOMPARE(results.value(ports[1]).cause, FailureCause::NotVerified);
    QCOMPARE(results.value(ports[2]).outcome, BoardWriter::Verified);
    for (const QString &port : {ports[0], ports[2]}) {
        QCOMPARE(logCapture().startingWith(port + " \"Hash of data verified.\\n\"").size(), 4);
        QCOMPARE(logCapture().startingWith(port + " Process finished with exit code  0").size(), 1);
    }
    for (const QString &name : QDir().entryList({"started*"}))
        QFile::remove(name);
}

QTEST_GUILESS_MAIN(TestBoardWriter)
#include "tst_boardwriter.moc"
