#include "BoardSim.h"
#include "EsptoolCopy.h"
#include "FlashImageRule.h"
#include "FlashLayout.h"
#include "TestFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The real esptool (the launcher on PATH, or a copy of its package) flashing
// the simulated board through socket://127.0.0.1:PORT.
class TestBoardSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void flashesAllImages_data();
    void flashesAllImages();
    void faultsFailTheFlash_data();
    void faultsFailTheFlash();
    void throttleFollowsBaudRate_data();
    void throttleFollowsBaudRate();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray output;
        qint64 msecs = 0;
    };

    Run runEsptool(const QString &program, const QStringList &arguments);
    QStringList flashCommand(const QString &port) const;

    QTemporaryDir m_dir;
};

namespace {

const QString firmwareDir = FlashLayout::firmwareDir();

} // namespace

void TestBoardSim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("esptool").isEmpty(),
             "no esptool on PATH; run scripts/provision-esptool.sh");
    for (const auto &image : FlashLayout::images())
        QVERIFY2(QFile::exists(firmwareDir + '/' + image.second), qPrintable(image.second));
}

TestBoardSim::Run TestBoardSim::runEsptool(const QString &program, const QStringList &arguments)
{
    QProcess esptool;
    esptool.setProcessChannelMode(QProcess::MergedChannels);
    esptool.setWorkingDirectory(firmwareDir);
    QElapsedTimer timer;
    timer.start();
    esptool.start(program, arguments);
    Run run;
    if (esptool.waitForFinished(120000) && esptool.exitStatus() == QProcess::NormalExit)
        run.exitCode = esptool.exitCode();
    run.msecs = timer.elapsed();
    run.output = esptool.readAll();
    return run;
}

// The installer's command line, with the firmware files relative to the
// working directory as the installer passes them.
QStringList TestBoardSim::flashCommand(const QString &port) const
{
    QStringList arguments{"--chip",
                          "esp32",
                          "--port",
                          port,
                          "--baud",
                          "921600",
                          "--before",
                          "default_reset",
                          "--after",
                          "hard_reset",
                          "write_flash",
                          "-z",
                          "--flash_mode",
                          "qio",
                          "--flash_freq",
                          "80m",
                          "--flash_size",
                          "detect"};
    for (const auto &image : FlashLayout::images())
        arguments << QStringLiteral("0x%1").arg(image.first, 0, 16) << image.second;
    return arguments;
}

void TestBoardSim::flashesAllImages_data()
{
    QTest::addColumn<bool>("stub");
    QTest::newRow("rom loader") << false;
    QTest::newRow("flasher stub") << true;
}

void TestBoardSim::flashesAllImages()
{
    QFETCH(bool, stub);
    QString program = QStringLiteral("esptool");
    QStringList arguments;
    if (stub) {
        program = EsptoolCopy::withPlaceholderStub(m_dir.filePath("esptool-with-stub"));
        if (program.isEmpty())
            QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");
    } else {
        arguments << "--no-stub";
    }

    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile));
    const Run run = runEsptool(program, arguments + flashCommand(sim.portUrl()));
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    QCOMPARE(run.output.count("Hash of data verified."), 4);
    QCOMPARE(run.output.contains("Stub running..."), stub);
    QVERIFY2(run.msecs < 5000, qPrintable(QStringLiteral("took %1 ms").arg(run.msecs)));
    qInfo("flashed the four images in %lld ms", run.msecs);

    // Every image at its offset as esptool writes it, the rest still erased.
    const QByteArray expected = FlashLayout::expectedFlash(FlashImageRule("qio", "80m", "4MB"));
    const QByteArray flash = readFile(flashFile);
    QVERIFY2(flash == expected, qPrintable(FlashLayout::firstDifference(flash, expected)));
}

void TestBoardSim::faultsFailTheFlash_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("appPartlyWritten");

    QTest::newRow("no answer to sync")
        << QStringList{"--fault-no-sync"} << QByteArray("Failed to connect to ESP32") << false;
    QTest::newRow("link dropped while writing") << QStringList{"--fault-drop-write", "0x10000"}
                                                << QByteArray("socket disconnected") << true;
    QTest::newRow("wrong md5") << QStringList{"--fault-wrong-md5"}
                               << QByteArray("MD5 of file does not match data in flash!") << false;
}

void TestBoardSim::faultsFailTheFlash()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QByteArray, message);
    QFETCH(bool, appPartlyWritten);

    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile, simArguments));
    // Two connection attempts are enough to see a board that never answers.
    const Run run = runEsptool("esptool",
                               QStringList{"--no-stub", "--connect-attempts", "2"}
                                   + flashCommand(sim.portUrl()));
    QVERIFY2(run.exitCode > 0, run.output.constData());
    QVERIFY2(run.output.contains(message), run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    const QByteArray app = FlashLayout::readImage("VantorApp.ino.bin");
    const QByteArray flashed = readFile(flashFile).mid(FlashLayout::appOffset, app.size());
    QCOMPARE(flashed.size(), app.size());
    QVERIFY(flashed != app);
    QCOMPARE(flashed.left(4096) == app.left(4096), appPartlyWritten);
}

void TestBoardSim::throttleFollowsBaudRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("921600") << 921600;
    QTest::newRow("460800") << 460800;
}

void TestBoardSim::throttleFollowsBaudRate()
{
    QFETCH(int, baud);
    // Random data does not compress, so the link's pace shows in esptool's
    // "effective" rate: at most 8 of every 10 bits on a UART are data.
    QByteArray data(32 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(baud);
    for (char &byte : data)
        byte = char(generator.generate());
    const QString dataFile = m_dir.filePath("random.bin");
    QVERIFY(writeFile(dataFile, data));

    BoardSim sim;
    QVERIFY(sim.start(m_dir.filePath(QTest::currentDataTag() + QStringLiteral("-throttled.bin")),
                      {"--throttle"}));
    const Run run = runEsptool("esptool",
                               {"--no-stub",
                                "--chip",
                                "esp32",
                                "--port",
                                sim.portUrl(),
                                "--baud",
                                QString::number(baud),
                                "write_flash",
                                "-z",
                                "0x100000",
                                dataFile});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    static const QRegularExpression effective(QStringLiteral("effective ([0-9.]+) kbit/s"));
    const QRegularExpressionMatch match = effective.match(QString::fromLatin1(run.output));
    QVERIFY2(match.hasMatch(), run.output.constData());
    const double kbits = match.captured(1).toDouble();
    const double dataRate = baud * 0.8 / 1000;
    QVERIFY2(kbits < dataRate && kbits > dataRate / 4,
             qPrintable(QStringLiteral("%1 kbit/s on a %2 kbit/s link").arg(kbits).arg(dataRate)));
}

QTEST_GUILESS_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
