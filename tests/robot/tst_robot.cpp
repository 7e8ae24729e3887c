#include "LogCapture.h"
#include "Robot.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

LogCapture &logCapture()
{
    static LogCapture capture(LogCapture::PassOnWarnings);
    return capture;
}

QStringList messagesOf(QtMsgType type)
{
    QStringList messages;
    for (const LogCapture::Message &message : logCapture().messages()) {
        if (message.type == type)
            messages.append(message.text);
    }
    return messages;
}

const QString portName = QStringLiteral("/dev/ttyFAKE0");
const QString noPort = QStringLiteral("ERROR Couldn't find any tarnel port.");
const QString found = QStringLiteral("INFO Found connected Tarnel.");
const QString startFailed = QStringLiteral(
    "ERROR Failed to start upload process.\nSend run.log file to the support.");
const QString uploaded = QStringLiteral("SUCCESS Firmware has been uploaded successfully.");
const QString failed = QStringLiteral("ERROR Firmware upload has failed.");

QString reportText(const QList<QVariant> &signalArguments)
{
    static const char *const names[] = {"SUCCESS", "INFO", "ERROR", "PROGRESS"};
    const auto type = signalArguments.at(0).value<vtinst::FwUpgradeInfoType>();
    return QStringLiteral("%1 %2").arg(QLatin1String(names[type]), signalArguments.at(1).toString());
}

QStringList reports(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(reportText(arguments));
    return texts;
}

QList<Robot::PortInfo> tarnelOnly()
{
    return {{0x0403, 0x6015, portName}};
}

} // namespace

// The fake flashing tools are shell scripts that the tests write into the
// data directory or into the only folder on PATH. They record what they were
// given into a folder of the test.
class TestRobot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void commandLine();
    void reportSequences_data();
    void reportSequences();
    void toolLookup_data();
    void toolLookup();
    void findPort_data();
    void findPort();
    void findPortAfterBoardIsGone();
    void simulatedBoard();
    void setFirmwareFilename_data();
    void setFirmwareFilename();
    void changeFirmware_data();
    void changeFirmware();
    void secondUploadIsRefused();
    void silentToolIsEnded();
    void outputKeepsToolAlive();
    void destroyedWhileUploading();

private:
    QString dataTool() const { return m_dataDir + QStringLiteral("/esptool"); }
    QString pathTool(const QString &name) const { return m_bin.filePath(name); }
    void writeTool(const QString &path, const QByteArray &body, bool executable = true);
    QStringList recorded(const QString &name) const;
    // Waits until the upload's process object has been released.
    static bool waitForRelease(Robot &robot);

    QString m_dataDir;
    QTemporaryDir m_bin;
    std::unique_ptr<QTemporaryDir> m_record;
};

void TestRobot::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    // As at start-up: the data directory is the current directory.
    m_dataDir = vtinst::appDataDir().absolutePath();
    QVERIFY(QDir().mkpath(m_dataDir));
    QVERIFY(QDir::setCurrent(m_dataDir));
    m_dataDir = QDir::currentPath();
    // Only the fake tools can be found on PATH; they name their own helpers
    // by full path.
    QVERIFY(m_bin.isValid());
    qputenv("PATH", QFile::encodeName(m_bin.path()));
    logCapture();
}

void TestRobot::init()
{
    QFile::remove(dataTool());
    for (const QString &name : QDir(m_bin.path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(m_bin.filePath(name)));
    m_record = std::make_unique<QTemporaryDir>();
    QVERIFY(m_record->isValid());
    qunsetenv("VTINST_SIMULATED_BOARD");
    logCapture().clear();
}

void TestRobot::writeTool(const QString &path, const QByteArray &body, bool executable)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray script = "#!/bin/sh\nR='" + QFile::encodeName(m_record->path()) + "'\n" + body;
    file.write(script);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

QStringList TestRobot::recorded(const QString &name) const
{
    QFile file(m_record->filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool TestRobot::waitForRelease(Robot &robot)
{
    return QTest::qWaitFor([&robot] { return robot.findChildren<QProcess *>().isEmpty(); });
}

void TestRobot::commandLine()
{
    writeTool(dataTool(),
              "printf '%s\\n' \"$@\" > \"$R/args\"\n"
              "pwd > \"$R/cwd\"\n"
              "printf 'Writing at 0x00010000... (14 %%)\\n' >&2\n"
              "printf 'Writing at 0x00020000... (50 %%)\\n'\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    // A firmware path with a space travels as one argument.
    const QString firmware = m_record->filePath(QStringLiteral("my fw.bin"));
    robot.setFirmwareFilename(firmware);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));

    const QStringList arguments = {
        "--chip",       "esp32",
        "--port",       portName,
        "--baud",       "921600",
        "--before",     "default_reset",
        "--after",      "hard_reset",
        "write_flash",  "-z",
        "--flash_mode", "qio",
        "--flash_freq", "80m",
        "--flash_size", "detect",
        "0xe000",       "boot_app0.bin",
        "0x1000",       "bootloader_qio_80m.bin",
        "0x8000",       "VantorApp.ino.partitions.bin",
        "0x10000",      firmware,
    };
    QCOMPARE(recorded("args"), arguments);
    QCOMPARE(recorded("cwd"), QStringList{m_dataDir});
    // The tool's standard error arrives with its standard output.
    QCOMPARE(reports(spy), QStringList({found, "PROGRESS 14", "PROGRESS 50", uploaded}));

    const QString startLine
        = QStringLiteral("Starting process:  \"%1\" QList(\"--chip\", \"esp32\", \"--port\", "
                         "\"/dev/ttyFAKE0\", \"--baud\", \"921600\", \"--before\", "
                         "\"default_reset\", \"--after\", \"hard_reset\", \"write_flash\", "
                         "\"-z\", \"--flash_mode\", \"qio\", \"--flash_freq\", \"80m\", "
                         "\"--flash_size\", \"detect\", \"0xe000\", \"boot_app0.bin\", "
                         "\"0x1000\", \"bootloader_qio_80m.bin\", \"0x8000\", "
                         "\"VantorApp.ino.partitions.bin\", \"0x10000\", \"%2\")")
              .arg(dataTool(), firmware);
    QVERIFY(messagesOf(QtInfoMsg).contains(startLine));
    const QStringList debug = messagesOf(QtDebugMsg);
    QVERIFY(debug.contains(QStringLiteral("\"Writing at 0x00010000... (14 %)\\n\"")));
    QVERIFY(debug.contains(QStringLiteral("Process finished with exit code  0")));
}

void TestRobot::reportSequences_data()
{
    QTest::addColumn<bool>("hasPort");
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no port") << false << QByteArray("exit 0\n") << QStringList{noPort};
    QTest::newRow("success") << true << QByteArray("echo 'Hash of data verified.'\n")
                             << QStringList{found, uploaded};
    QTest::newRow("exit 0 after errors")
        << true << QByteArray("echo 'A fatal error occurred: no reply' >&2\nexit 0\n")
        << QStringList{found, uploaded};
    QTest::newRow("exit 2 after progress")
        << true << QByteArray("echo 'Writing at 0x00010000... (100 %)'\nexit 2\n")
        << QStringList{found, "PROGRESS 100", failed};
    QTest::newRow("cannot start") << true << QByteArray() << QStringList{found, startFailed};
    QTest::newRow("crash") << true << QByteArray("kill -SEGV $$\n")
                           << QStringList{found, startFailed, failed};
    QTest::newRow("line in two pieces")
        << true
        << QByteArray("printf 'Writing at 0x00010000... (3'\n/bin/sleep 0.2\nprintf ' %%)\\n'\n")
        << QStringList{found, "PROGRESS 3", uploaded};
    QTest::newRow("unterminated last fragment")
        << true << QByteArray("printf 'Writing at 0x00010000... (7 %%)'\n")
        << QStringList{found, uploaded};
}

void TestRobot::reportSequences()
{
    QFETCH(bool, hasPort);
    QFETCH(QByteArray, tool);
    QFETCH(QStringList, expected);

    if (!tool.isEmpty())
        writeTool(dataTool(), tool);
    Robot robot(nullptr);
    robot.setPortSource([hasPort] { return hasPort ? tarnelOnly() : QList<Robot::PortInfo>(); });
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(reports(spy), expected);

    const bool started = !messagesOf(QtInfoMsg).filter("Starting process: ").isEmpty();
    QCOMPARE(started, hasPort);
    if (expected.contains(startFailed))
        QVERIFY(!messagesOf(QtCriticalMsg).isEmpty());
}

void TestRobot::toolLookup_data()
{
    QTest::addColumn<bool>("inDataDir");
    QTest::addColumn<bool>("dataDirExecutable");
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<bool>("pyOnPath");
    QTest::addColumn<QString>("ran");

    QTest::newRow("data directory first") << true << true << true << true << "data";
    QTest::newRow("data directory not executable") << true << false << true << true << "esptool";
    QTest::newRow("esptool before esptool.py") << false << false << true << true << "esptool";
    QTest::newRow("esptool.py last") << false << false << false << true << "esptool.py";
    QTest::newRow("none executable") << true << false << false << false << QString();
}

void TestRobot::toolLookup()
{
    QFETCH(bool, inDataDir);
    QFETCH(bool, dataDirExecutable);
    QFETCH(bool, onPath);
    QFETCH(bool, pyOnPath);
    QFETCH(QString, ran);

    if (inDataDir)
        writeTool(dataTool(), "echo data > \"$R/ran\"\n", dataDirExecutable);
    if (onPath)
        writeTool(pathTool("esptool"), "echo esptool > \"$R/ran\"\n");
    if (pyOnPath)
        writeTool(pathTool("esptool.py"), "echo esptool.py > \"$R/ran\"\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));

    const QMap<QString, QString> programs = {{"data", dataTool()},
                                             {"esptool", pathTool("esptool")},
                                             {"esptool.py", pathTool("esptool.py")},
                                             {QString(), "esptool"}};
    const QString start = QStringLiteral("Starting process:  \"%1\" ").arg(programs.value(ran));
    QCOMPARE(messagesOf(QtInfoMsg).filter(start).size(), 1);
    if (ran.isEmpty()) {
        QCOMPARE(reports(spy), QStringList({found, startFailed}));
        QCOMPARE(messagesOf(QtCriticalMsg), QStringList{"QProcess::FailedToStart"});
    } else {
        QCOMPARE(recorded("ran"), QStringList{ran});
        QCOMPARE(reports(spy), QStringList({found, uploaded}));
    }
}

void TestRobot::findPort_data()
{
    QTest::addColumn<QList<Robot::PortInfo>>("ports");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QList<Robot::PortInfo>() << QString();
    QTest::newRow("the board") << tarnelOnly() << portName;
    QTest::newRow("first match wins") << QList<Robot::PortInfo>{{0x0403, 0x6001, "/dev/ttyUSB0"},
                                                                {0x0403, 0x6015, "/dev/ttyUSB1"},
                                                                {0x0403, 0x6015, "/dev/ttyUSB2"}}
                                      << "/dev/ttyUSB1";
    QTest::newRow("other product")
        << QList<Robot::PortInfo>{{0x0403, 0x6001, "/dev/ttyUSB0"}} << QString();
    QTest::newRow("other vendor") << QList<Robot::PortInfo>{{0x10c4, 0x6015, "/dev/ttyUSB0"}}
                                  << QString();
    QTest::newRow("no identifiers") << QList<Robot::PortInfo>{{0, 0, "/dev/ttyS0"}} << QString();
    QTest::newRow("simulated board")
        << QList<Robot::PortInfo>{{0x0403, 0x6015, "socket://127.0.0.1:5555"}}
        << "socket://127.0.0.1:5555";
}

void TestRobot::findPort()
{
    QFETCH(QList<Robot::PortInfo>, ports);
    QFETCH(QString, expected);

    writeTool(dataTool(), "printf '%s\\n' \"$@\" > \"$R/args\"\n");
    Robot robot(nullptr);
    robot.setPortSource([ports] { return ports; });
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    QCOMPARE(messagesOf(QtInfoMsg).filter("Looking for a connected Tarnel.").size(), 1);
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));

    const QStringList foundLines = messagesOf(QtInfoMsg).filter("Found Tarnel port: ");
    if (expected.isEmpty()) {
        QCOMPARE(reports(spy), QStringList{noPort});
        QVERIFY(foundLines.isEmpty());
    } else {
        QCOMPARE(reports(spy).first(), found);
        QCOMPARE(recorded("args").value(3), expected);
        QCOMPARE(foundLines, QStringList{"Found Tarnel port: " + expected});
    }
}

void TestRobot::findPortAfterBoardIsGone()
{
    writeTool(dataTool(), "exit 0\n");
    Robot robot(nullptr);
    bool plugged = true;
    robot.setPortSource([&plugged] { return plugged ? tarnelOnly() : QList<Robot::PortInfo>(); });
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    plugged = false;
    robot.findPort();
    robot.uploadFirmware();
    QCOMPARE(reports(spy), QStringList{noPort});
    QVERIFY(robot.findChildren<QProcess *>().isEmpty());
}

void TestRobot::simulatedBoard()
{
    const QList<Robot::PortInfo> real = {{0x0403, 0x6001, "/dev/ttyUSB0"}};
    QCOMPARE(Robot::withSimulatedBoard(real).size(), 1);
    QVERIFY(messagesOf(QtWarningMsg).isEmpty());

    qputenv("VTINST_SIMULATED_BOARD", "socket://127.0.0.1:5555");
    const QList<Robot::PortInfo> ports = Robot::withSimulatedBoard(real);
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(0).systemLocation, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ports.at(1).vendorId, 0x0403);
    QCOMPARE(ports.at(1).productId, 0x6015);
    QCOMPARE(ports.at(1).systemLocation, QStringLiteral("socket://127.0.0.1:5555"));
    QCOMPARE(messagesOf(QtWarningMsg).filter("socket://127.0.0.1:5555").size(), 1);
}

void TestRobot::setFirmwareFilename_data()
{
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("expected");

    QTest::newRow("file URL") << "file:///home/u/fw.bin"
                              << "/home/u/fw.bin";
    QTest::newRow("absolute path") << "/home/u/fw.bin"
                                   << "/home/u/fw.bin";
    QTest::newRow("bare name") << "fw.bin" << m_dataDir + "/fw.bin";
    QTest::newRow("upper-case scheme")
        << "FILE:///home/u/fw.bin" << m_dataDir + "/FILE:/home/u/fw.bin";
    QTest::newRow("empty") << QString() << m_dataDir;
}

void TestRobot::setFirmwareFilename()
{
    QFETCH(QString, filename);
    QFETCH(QString, expected);

    Robot robot(nullptr);
    // The default image is stored as an absolute path in the data directory.
    QCOMPARE(messagesOf(QtInfoMsg),
             QStringList{"Changed robot's firmware to:  \"" + m_dataDir + "/VantorApp.ino.bin\""});
    QSignalSpy spy(&robot, &Robot::fwFilenameChanged);

    robot.setFirmwareFilename(filename);
    robot.setFirmwareFilename(filename);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), expected);
    QCOMPARE(messagesOf(QtInfoMsg).last(), "Changed robot's firmware to:  \"" + expected + "\"");
}

void TestRobot::changeFirmware_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expected");

    QTest::newRow("TARNEL") << int(vtinst::TARNEL) << "VantorApp.ino.bin";
    QTest::newRow("MORVANE") << int(vtinst::MORVANE) << "morvane.bin";
    QTest::newRow("TILSOR") << int(vtinst::TILSOR) << "tilsor.bin";
    QTest::newRow("PERILO") << int(vtinst::PERILO) << "perilo.bin";
    QTest::newRow("UNKNOWN") << int(vtinst::UNKNOWN) << "VantorApp.ino.bin";
    QTest::newRow("out of range") << 7 << "VantorApp.ino.bin";
    QTest::newRow("negative") << -1 << "VantorApp.ino.bin";
}

void TestRobot::changeFirmware()
{
    QFETCH(int, version);
    QFETCH(QString, expected);

    writeTool(dataTool(), "printf '%s\\n' \"$@\" > \"$R/args\"\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwFilenameChanged);

    robot.changeFirmware(vtinst::BinaryVersion(version));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), expected);
    QCOMPARE(messagesOf(QtDebugMsg), QStringList{"Firmware chosen to be  \"" + expected + "\""});

    // The bare name goes to the tool, which resolves it in the data directory.
    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(recorded("args").value(25), expected);
}

void TestRobot::secondUploadIsRefused()
{
    // The tool runs until its standard input is closed.
    writeTool(dataTool(), "echo started >> \"$R/runs\"\nread line\nexit 0\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QTRY_COMPARE(recorded("runs").size(), 1);
    robot.findPort();
    robot.uploadFirmware();

    QCOMPARE(reports(spy), QStringList{found});
    const QList<QProcess *> processes = robot.findChildren<QProcess *>();
    QCOMPARE(processes.size(), 1);
    QCOMPARE(messagesOf(QtWarningMsg).size(), 1);
    QCOMPARE(messagesOf(QtInfoMsg).filter("Starting process: ").size(), 1);

    processes.first()->closeWriteChannel();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(reports(spy), QStringList({found, uploaded}));

    // Once the tool has finished, the next upload runs.
    writeTool(dataTool(), "echo started >> \"$R/runs\"\n");
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(recorded("runs").size(), 2);
    QCOMPARE(reports(spy), QStringList({found, uploaded, found, uploaded}));
}

void TestRobot::silentToolIsEnded()
{
    writeTool(dataTool(), "echo Connecting....\nread line\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    robot.setSilenceLimit(300ms);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QTRY_COMPARE(reports(spy), QStringList({found, failed}));
    QVERIFY(waitForRelease(robot));
    // The kill is not reported a second time, as a crash or a failure.
    QCOMPARE(reports(spy), QStringList({found, failed}));
    QCOMPARE(messagesOf(QtWarningMsg),
             QStringList{"The flashing tool has printed nothing for 0.3 seconds; ending it."});
}

void TestRobot::outputKeepsToolAlive()
{
    // Longer in total than the limit, but never silent for that long.
    writeTool(dataTool(),
              "for p in 10 20 30 40 50 60; do\n"
              "  echo \"Writing at 0x00010000... ($p %)\"\n"
              "  /bin/sleep 0.15\n"
              "done\n");
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    robot.setSilenceLimit(600ms);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(reports(spy).size(), 8);
    QCOMPARE(reports(spy).last(), uploaded);
    QVERIFY(messagesOf(QtWarningMsg).isEmpty());
}

void TestRobot::destroyedWhileUploading()
{
    writeTool(dataTool(), "echo started > \"$R/runs\"\nread line\n");
    auto *robot = new Robot(nullptr);
    robot->setPortSource(tarnelOnly);
    QSignalSpy spy(robot, &Robot::fwUpgradeInfo);

    robot->findPort();
    robot->uploadFirmware();
    QTRY_COMPARE(recorded("runs").size(), 1);
    delete robot;
    QCOMPARE(reports(spy), QStringList{found});
}

QTEST_GUILESS_MAIN(TestRobot)
#include "tst_robot.moc"
