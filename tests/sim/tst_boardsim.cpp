#include "BoardSim.h"
#include "FlashImageRule.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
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
    QString esptoolWithStub();
    QStringList flashCommand(const QString &port) const;

    QTemporaryDir m_dir;
    QString m_stubEsptool;
};

namespace {

constexpr qint64 flashSize = 4 * 1024 * 1024;
const QString firmwareDir = QStringLiteral(VTINST_FIRMWARE_BUILD_DIR);

const QList<QPair<quint32, QString>> images{{0xe000, "boot_app0.bin"},
                                            {0x1000, "bootloader_qio_80m.bin"},
                                            {0x8000, "VantorApp.ino.partitions.bin"},
                                            {0x10000, "VantorApp.ino.bin"}};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1, expected %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return QStringLiteral("first difference at 0x%1").arg(i, 0, 16);
    }
    return {};
}

} // namespace

void TestBoardSim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("esptool").isEmpty(),
             "no esptool on PATH; run scripts/provision-esptool.sh");
    for (const auto &image : images)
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
    for (const auto &image : images)
        arguments << QStringLiteral("0x%1").arg(image.first, 0, 16) << image.second;
    return arguments;
}

// A private copy of the unpacked esptool package with a placeholder ESP32
// stub, so that esptool takes the flasher stub path. The simulator never runs
// the stub's code; it only has to arrive.
QString TestBoardSim::esptoolWithStub()
{
    if (!m_stubEsptool.isEmpty())
        return m_stubEsptool;
    const QDir source(QStringLiteral(VTINST_ESPTOOL_DIR "/.."));
    const QString package = QStringLiteral("usr/lib/python3/dist-packages/esptool");
    if (!QFile::exists(source.filePath("bin/esptool")) || !source.exists(package))
        return {};
    const QDir target(m_dir.filePath("esptool-with-stub"));
    for (const QString &folder : {QStringLiteral("bin"), package}) {
        QDirIterator it(source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = target.filePath(source.relativeFilePath(from));
            if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
                return {};
        }
    }
    const QJsonObject stub{{"entry", 0x4009'0004},
                           {"text", QString::fromLatin1(QByteArray(6000, '\x01').toBase64())},
                           {"text_start", 0x4009'0000},
                           {"data", QString::fromLatin1(QByteArray(300, '\x02').toBase64())},
                           {"data_start", 0x3FFE'8000},
                           {"bss_start", 0x3FFE'0000}};
    if (!writeFile(target.filePath(package + "/targets/stub_flasher/stub_flasher_32.json"),
                   QJsonDocument(stub).toJson()))
        return {};
    m_stubEsptool = target.filePath("bin/esptool");
    return m_stubEsptool;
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
        program = esptoolWithStub();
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
    const FlashImageRule rule("qio", "80m", "4MB");
    QByteArray expected(flashSize, char(0xFF));
    for (const auto &image : images) {
        const QByteArray written = rule.apply(image.first,
                                              readFile(firmwareDir + '/' + image.second));
        expected.replace(image.first, written.size(), written);
    }
    const QByteArray flash = readFile(flashFile);
    QVERIFY2(flash == expected, qPrintable(firstDifference(flash, expected)));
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

    const QByteArray app = readFile(firmwareDir + "/VantorApp.ino.bin");
    const QByteArray flashed = readFile(flashFile).mid(0x10000, app.size());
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
