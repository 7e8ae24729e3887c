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

public:
    // How esptool is run: asked for the ROM loader, with the flasher stub, or
    // from a package without the stub file.
    enum class Esptool { RomLoader, FlasherStub, NoStubFile };

private slots:
    void initTestCase();
    void flashesAllImages_data();
    void flashesAllImages();
    void faultsFailTheFlash_data();
    void faultsFailTheFlash();
    void throttleFollowsBaudRate_data();
    void throttleFollowsBaudRate();
    void flashTimingCostsTheWork_data();
    void flashTimingCostsTheWork();
    void stubWritesWhileTheNextBlockArrives_data();
    void stubWritesWhileTheNextBlockArrives();
    void bridgeLatencyHoldsEachReply_data();
    void bridgeLatencyHoldsEachReply();

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray output;
        qint64 msecs = 0;
    };

    Run runEsptool(const QString &program, const QStringList &arguments);
    QStringList flashCommand(const QString &port) const;
    QString esptool(Esptool kind, QStringList *arguments);
    QString randomFile(const QString &name, int size);

    QTemporaryDir m_dir;
};

namespace {

const QString firmwareDir = FlashLayout::firmwareDir();

// The modelled flash work of writing 256 KiB at 0x100000: three 64 KiB block
// erases of 150 ms and 16 sector erases of 45 ms (a block only while more
// than a block remains), and 1024 pages of 0.4 ms.
constexpr qint64 workOf256KiBMs = 3 * 150 + 16 * 45 + 1024 * 4 / 10;

// esptool's arguments that write the file at 0x100000 through the port.
QStringList writeAt0x100000(const QString &port, const QString &file, bool fullSpeed)
{
    QStringList arguments{"--chip", "esp32", "--port", port};
    if (fullSpeed)
        arguments << "--baud"
                  << "921600";
    return arguments << "write_flash"
                     << "0x100000" << file;
}

// The simulator's modelled waits of a session, from its last log line.
struct ModelledWaits
{
    bool valid = false;
    qint64 boardMs = 0;
    qint64 bridgeMs = 0;
    qint64 replies = 0;
};

ModelledWaits modelledWaits(const QByteArray &log)
{
    static const QRegularExpression line(
        QStringLiteral("answers waited (\\d+) ms for the board's work and (\\d+) ms for the "
                       "bridge's latency timer \\((\\d+) replies\\)"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(log));
    if (!match.hasMatch())
        return {};
    return {true,
            match.captured(1).toLongLong(),
            match.captured(2).toLongLong(),
            match.captured(3).toLongLong()};
}

} // namespace

Q_DECLARE_METATYPE(TestBoardSim::Esptool)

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

// The program that runs esptool the given way, with the arguments it needs
// added; an empty string when that way is not available here.
QString TestBoardSim::esptool(Esptool kind, QStringList *arguments)
{
    switch (kind) {
    case Esptool::RomLoader:
        *arguments << "--no-stub";
        return QStringLiteral("esptool");
    case Esptool::FlasherStub:
        // The provisioned stub when the set-up could fetch it, else a stand-in.
        if (EsptoolCopy::provisionedHasStub())
            return QStringLiteral("esptool");
        return EsptoolCopy::make(m_dir.filePath("esptool-placeholder-stub"),
                                 EsptoolCopy::Stub::Placeholder);
    case Esptool::NoStubFile:
        return EsptoolCopy::make(m_dir.filePath("esptool-without-stub"), EsptoolCopy::Stub::None);
    }
    return {};
}

QString TestBoardSim::randomFile(const QString &name, int size)
{
    // Random data does not compress, so its bytes all cross the link.
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &byte : data)
        byte = char(generator.generate());
    const QString fileName = m_dir.filePath(name);
    return writeFile(fileName, data) ? fileName : QString();
}

void TestBoardSim::flashesAllImages_data()
{
    QTest::addColumn<Esptool>("kind");
    QTest::addColumn<bool>("stub");
    QTest::newRow("rom loader") << Esptool::RomLoader << false;
    QTest::newRow("flasher stub") << Esptool::FlasherStub << true;
    // Debian's package without the stub file: the launcher adds --no-stub.
    QTest::newRow("no stub file") << Esptool::NoStubFile << false;
}

void TestBoardSim::flashesAllImages()
{
    QFETCH(Esptool, kind);
    QFETCH(bool, stub);
    QStringList arguments;
    const QString program = esptool(kind, &arguments);
    if (program.isEmpty())
        QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");

    const QString flashFile = m_dir.filePath(QTest::currentDataTag() + QStringLiteral(".bin"));
    BoardSim sim;
    QVERIFY(sim.start(flashFile));
    const Run run = runEsptool(program, arguments + flashCommand(sim.portUrl()));
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());

    QCOMPARE(run.output.count("Hash of data verified."), 4);
    QCOMPARE(run.output.contains("Stub running..."), stub);
    // The stub takes compressed data in 16 KiB blocks, the ROM loader in 1 KiB ones.
    QCOMPARE(sim.log().count(stub ? "blocks of 16384 bytes (compressed)"
                                  : "blocks of 1024 bytes (compressed)"),
             4);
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
    // The link's pace shows in esptool's "effective" rate: at most 8 of every
    // 10 bits on a UART are data.
    const QString dataFile = randomFile("random.bin", 32 * 1024);
    QVERIFY(!dataFile.isEmpty());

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

void TestBoardSim::flashTimingCostsTheWork_data()
{
    QTest::addColumn<Esptool>("kind");
    QTest::newRow("rom loader") << Esptool::RomLoader;
    QTest::newRow("flasher stub") << Esptool::FlasherStub;
}

// The board does one thing at a time, so with an unpaced link a write takes at
// least the modelled flash work.
void TestBoardSim::flashTimingCostsTheWork()
{
    QFETCH(Esptool, kind);
    QStringList arguments;
    const QString program = esptool(kind, &arguments);
    if (program.isEmpty())
        QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");
    const QString dataFile = randomFile("work.bin", 256 * 1024);
    QVERIFY(!dataFile.isEmpty());
    const qint64 workMs = workOf256KiBMs;

    BoardSim sim;
    QVERIFY(sim.start(m_dir.filePath(QTest::currentDataTag() + QStringLiteral("-timed.bin")),
                      {"--flash-timing"}));
    const Run run = runEsptool(program, arguments + writeAt0x100000(sim.portUrl(), dataFile, false));
    const qint64 elapsed = run.msecs;
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());
    QVERIFY2(elapsed >= workMs,
             qPrintable(QStringLiteral("took %1 ms, the work is %2 ms").arg(elapsed).arg(workMs)));
    if (kind == Esptool::RomLoader)
        QVERIFY2(sim.log().contains("erasing 262144 bytes takes 1170 ms"), sim.log().constData());
}

void TestBoardSim::stubWritesWhileTheNextBlockArrives_data()
{
    QTest::addColumn<Esptool>("kind");
    QTest::newRow("flasher stub") << Esptool::FlasherStub;
    // The contrast: the ROM loader answers each block only once it is written.
    QTest::newRow("rom loader") << Esptool::RomLoader;
}

// On a paced link the stub erases and programs while the next 16 KiB block
// arrives, so the flash work hides behind the link almost entirely. Judged by
// the simulator's modelled waits: a loaded machine only delays esptool's
// commands, which shortens them, so it cannot fail this.
void TestBoardSim::stubWritesWhileTheNextBlockArrives()
{
    QFETCH(Esptool, kind);
    QStringList arguments;
    const QString program = esptool(kind, &arguments);
    if (program.isEmpty())
        QSKIP("needs the unpacked esptool package (scripts/provision-esptool.sh --unpack)");
    // What stays in sight is about the last block's work, so the more blocks,
    // the clearer the difference.
    const QString dataFile = randomFile("work.bin", 256 * 1024);
    QVERIFY(!dataFile.isEmpty());
    const qint64 workMs = workOf256KiBMs;

    BoardSim sim;
    QVERIFY(sim.start(m_dir.filePath(QTest::currentDataTag() + QStringLiteral("-overlap.bin")),
                      {"--throttle", "--flash-timing"}));
    const Run run = runEsptool(program, arguments + writeAt0x100000(sim.portUrl(), dataFile, true));
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());
    const ModelledWaits waits = modelledWaits(sim.log());
    QVERIFY2(waits.valid, sim.log().constData());
    qInfo("answers waited %lld ms for the flash work of %lld ms", waits.boardMs, workMs);
    if (kind == Esptool::FlasherStub)
        QVERIFY2(waits.boardMs < workMs / 2, sim.log().constData());
    else
        QVERIFY2(waits.boardMs >= workMs, sim.log().constData());
}

void TestBoardSim::bridgeLatencyHoldsEachReply_data()
{
    QTest::addColumn<int>("latencyMs");
    QTest::newRow("16 ms, an FTDI bridge's default") << 16;
    QTest::newRow("1 ms") << 1;
}

// Each reply reaches esptool on a tick of the bridge's latency timer: never
// more than one period late, and as esptool's next command follows each reply
// at once, about half a period late or more on average (a quarter is asked
// for). The write takes at least that long.
void TestBoardSim::bridgeLatencyHoldsEachReply()
{
    QFETCH(int, latencyMs);
    const QString dataFile = randomFile("latency.bin", 32 * 1024);
    QVERIFY(!dataFile.isEmpty());

    BoardSim sim;
    QVERIFY(sim.start(m_dir.filePath(QStringLiteral("latency-%1.bin").arg(latencyMs)),
                      {"--latency", QString::number(latencyMs)}));
    const Run run = runEsptool("esptool",
                               QStringList{"--no-stub"}
                                   + writeAt0x100000(sim.portUrl(), dataFile, true));
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY2(sim.waitForExit(), sim.log().constData());
    const ModelledWaits waits = modelledWaits(sim.log());
    QVERIFY2(waits.valid, sim.log().constData());
    qInfo("%lld replies waited %lld ms for the bridge", waits.replies, waits.bridgeMs);
    // The 32 KiB alone take 32 blocks, each with its reply.
    QVERIFY2(waits.replies > 32, sim.log().constData());
    QVERIFY2(waits.bridgeMs <= latencyMs * waits.replies, sim.log().constData());
    QVERIFY2(waits.bridgeMs >= latencyMs * waits.replies / 4, sim.log().constData());
    QVERIFY2(run.msecs >= waits.bridgeMs,
             qPrintable(QStringLiteral("took %1 ms").arg(run.msecs)));
}

QTEST_GUILESS_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
