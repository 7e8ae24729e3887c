#include "LogCapture.h"
#include "Robot.h"
#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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
const QString plugIn = QStringLiteral("Plug the robot in with a data cable and switch it on.");
const QString noPortPlugIn = noPort + "\n" + plugIn;
QString startFailed()
{
    return QStringLiteral("ERROR Failed to start upload process.\nSend run.log file to the "
                          "support.\nrun.log is in %1 (Ctrl+L opens it).")
        .arg(vtinst::appDataDir().absolutePath());
}
const QString uploaded = QStringLiteral("SUCCESS Firmware has been uploaded successfully.");
const QString failed = QStringLiteral("ERROR Firmware upload has failed.");
// esptool's own last lines after a write; without them no exit code makes a success.
const QByteArray completes = "echo 'Leaving...'\necho 'Hard resetting via RTS pin...'\n";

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
// data directory; the robot finds them through its configuration. They
// record what they were given into a folder of the test.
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
    void extraBoardPort();
    void noPortAdvice_data();
    void noPortAdvice();
    void setFirmwareFilename_data();
    void setFirmwareFilename();
    void changeFirmware_data();
    void changeFirmware();
    void notAnImageIsRefused_data();
    void notAnImageIsRefused();
    void secondUploadIsRefused();
    void silentToolIsEnded_data();
    void silentToolIsEnded();
    void outputKeepsToolAlive();
    void destroyedWhileUploading();

private:
    QString dataTool() const { return m_dataDir + QStringLiteral("/esptool"); }
    QString pathTool(const QString &name) const { return m_bin.filePath(name); }
    // A configuration whose tool lookup finds the fake tool in the data directory.
    vtinst::AppConfig config() const;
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
    // As at start-up: the data directory is the current directory, with the
    // images in it.
    m_dataDir = vtinst::appDataDir().absolutePath();
    QVERIFY(QDir().mkpath(m_dataDir));
    QVERIFY(QDir::setCurrent(m_dataDir));
    m_dataDir = QDir::currentPath();
    for (const char *name : {"VantorApp.ino.bin", "morvane.bin", "tilsor.bin", "perilo.bin"}) {
        QFile::remove(QString::fromLatin1(name));
        QVERIFY(QFile::copy(QStringLiteral(VTINST_FIRMWARE_BUILD_DIR "/") + name, name));
    }
    QVERIFY(m_bin.isValid());
    logCapture();
}

void TestRobot::init()
{
    QFile::remove(dataTool());
    for (const QString &name : QDir(m_bin.path()).entryList(QDir::Files))
        QVERIFY(QFile::remove(m_bin.filePath(name)));
    m_record = std::make_unique<QTemporaryDir>();
    QVERIFY(m_record->isValid());
    logCapture().clear();
}

vtinst::AppConfig TestRobot::config() const
{
    vtinst::AppConfig value = vtinst::AppConfig::defaults();
    value.findFlashTool = [this] { return dataTool(); };
    return value;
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
              "printf '%s\\n' \"$NO_COLOR\" \"$HOME\" > \"$R/env\"\n"
              "printf 'Writing at 0x00010000... (14 %%)\\n' >&2\n"
              "printf 'Writing at 0x00020000... (50 %%)\\n'\n"
                  + completes);
    Robot robot(nullptr, config());
    robot.setPortSource(tarnelOnly);
    // A firmware path with a space travels as one argument.
    const QString firmware = m_record->filePath(QStringLiteral("my fw.bin"));
    QVERIFY(QFile::copy(QStringLiteral("tilsor.bin"), firmware));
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
        "0x10000",
    };
    // The tool writes a copy, in the data directory, of the bytes that were
    // checked; the log names the user's file beside it.
    const QStringList given = recorded("args");
    QCOMPARE(given.mid(0, 25), arguments);
    const QString copy = given.value(25);
    QVERIFY2(copy.startsWith(m_dataDir + "/firmware-copy-"), qPrintable(copy));
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(messagesOf(QtInfoMsg)
                 .filter(portName + " Writing \"" + firmware + "\" from its checked copy \"" + copy
                         + "\"")
                 .size(),
             1);
    QCOMPARE(recorded("cwd"), QStringList{m_dataDir});
    // No colours, whatever TERM says; the rest of the environment is the program's.
    QCOMPARE(recorded("env"), QStringList({"1", qEnvironmentVariable("HOME")}));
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
              .arg(dataTool(), copy);
    QVERIFY(messagesOf(QtInfoMsg).contains(startLine));
    const QStringList debug = messagesOf(QtDebugMsg);
    // Each record of the tool's output names the port, so that writes side
    // by side can be told apart.
    QVERIFY(debug.contains(portName + QStringLiteral(" \"Writing at 0x00010000... (14 %)\\n\"")));
    QVERIFY(debug.contains(portName + QStringLiteral(" Process finished with exit code  0")));
}

void TestRobot::reportSequences_data()
{
    QTest::addColumn<bool>("hasPort");
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QStringList>("expected");

    const QByteArray verified = "echo 'Hash of data verified.'\n";
    const QString uploadedAndVerified = uploaded
                                        + QStringLiteral(
                                            "\nVantorApp.ino.bin was written and verified.");

    QTest::newRow("no port") << false << QByteArray("exit 0\n") << QStringList{noPortPlugIn};
    QTest::newRow("success") << true << verified << QStringList{found, uploaded};
    QTest::newRow("four images verified")
        << true << verified + verified + verified + "printf 'Hash of data verified.\\r\\n'\n"
        << QStringList{found, uploadedAndVerified};
    // A success needs the tool's own completion lines, whatever its exit code.
    QTest::newRow("exit 0 after a fatal error")
        << true
        << "echo 'A fatal error occurred: Failed to connect to ESP32: No serial data received.' "
           ">&2\n"
               + completes + "exit 0\n"
        << QStringList{found,
                       failed + "\n" + FailureCause::nextStep(FailureCause::BoardNotAnswering)};
    QTest::newRow("exit 0 without completion")
        << true << QByteArray("echo 'Writing at 0x00010000... (100 %)'\nexit 0\n")
        << QStringList{found, "PROGRESS 100", failed};
    // A misbehaving tool's percentages are clamped, malformed ones ignored.
    QTest::newRow("progress out of range or malformed")
        << true
        << "echo 'Writing at 0x00010000... (99999999999 %)'\n"
           "echo 'Writing at 0x00010000... (-5 %)'\n"
           "echo 'Writing at 0x00010000... (5x %)'\n"
           "echo 'Writing at 0x00010000...'\n"
           "echo 'Writing at 0x00010000... ( 7 %)'\n"
               + completes
        << QStringList{found, "PROGRESS 100", "PROGRESS 0", uploaded};
    QTest::newRow("exit 2 after progress")
        << true << QByteArray("echo 'Writing at 0x00010000... (100 %)'\nexit 2\n")
        << QStringList{found, "PROGRESS 100", failed};
    QTest::newRow("exit 2 with a known cause")
        << true
        << QByteArray("echo 'Connecting......'\necho\n"
                      "echo 'A fatal error occurred: Failed to connect to ESP32: No serial data "
                      "received.'\nexit 2\n")
        << QStringList{found,
                       failed + "\n" + FailureCause::nextStep(FailureCause::BoardNotAnswering)};
    QTest::newRow("the first cause counts")
        << true
        << QByteArray("echo 'A serial exception error occurred: read failed'\n"
                      "echo 'A fatal error occurred: MD5 of file does not match data in flash!'\n"
                      "exit 1\n")
        << QStringList{found, failed + "\n" + FailureCause::nextStep(FailureCause::ConnectionLost)};
    // Unplugged between the search and the write.
    QTest::newRow("port gone before the write")
        << true
        << QByteArray(
               "echo 'A fatal error occurred: Could not open /dev/ttyFAKE0, the port is busy "
               "or does not exist.'\n"
               "echo \"([Errno 2] could not open port /dev/ttyFAKE0: [Errno 2] No such file "
               "or directory: '/dev/ttyFAKE0')\"\nexit 2\n")
        << QStringList{found, failed + "\n" + FailureCause::nextStep(FailureCause::PortGone)};
    QTest::newRow("cannot start") << true << QByteArray() << QStringList{found, startFailed()};
    // A crash after the start is one failed write, not a failed start.
    QTest::newRow("crash") << true
                           << QByteArray("echo 'Writing at 0x00010000... (5 %)'\nkill -SEGV $$\n")
                           << QStringList{found,
                                          "PROGRESS 5",
                                          failed + "\n"
                                              + FailureCause::nextStep(FailureCause::ToolCrashed)};
    QTest::newRow("line in two pieces")
        << true
        << "printf 'Writing at 0x00010000... (3'\n/bin/sleep 0.2\nprintf ' %%)\\n'\n" + completes
        << QStringList{found, "PROGRESS 3", uploaded};
    QTest::newRow("unterminated last fragment")
        << true << completes + "printf 'Writing at 0x00010000... (7 %%)'\n"
        << QStringList{found, uploaded};
    // esptool 5 on a terminal: "\r" before each update, colours and cursor
    // moves, a newline only at 100 %.
    QTest::newRow("esptool 5 on a terminal")
        << true
        << QByteArray("printf '\\r\\033[KWriting at 0x00010000 [>     ]  10.0%% 1/10 bytes... "
                      "\\033[F'\n"
                      "printf '\\r\\033[KWriting at 0x00010000 [==>   ]  50.0%% 5/10 bytes... "
                      "\\033[F'\n"
                      "printf '\\r\\033[KWriting at 0x00010000 [======] 100.0%% 10/10 bytes... "
                      "\\n'\n"
                      "printf '\\033[1;31mA fatal error occurred: MD5 of file does not match "
                      "data in flash!\\033[0m\\n'\nexit 2\n")
        << QStringList{found,
                       "PROGRESS 10",
                       "PROGRESS 50",
                       "PROGRESS 100",
                       failed + "\n" + FailureCause::nextStep(FailureCause::NotVerified)};
}

void TestRobot::reportSequences()
{
    QFETCH(bool, hasPort);
    QFETCH(QByteArray, tool);
    QFETCH(QStringList, expected);

    if (!tool.isEmpty())
        writeTool(dataTool(), tool);
    Robot robot(nullptr, config());
    robot.setPortSource([hasPort] { return hasPort ? tarnelOnly() : QList<Robot::PortInfo>(); });
    robot.setSysfsRoot(m_record->path());
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(reports(spy), expected);

    const bool started = !messagesOf(QtInfoMsg).filter("Starting process: ").isEmpty();
    QCOMPARE(started, hasPort);
    if (expected.contains(startFailed()))
        QVERIFY(!messagesOf(QtCriticalMsg).isEmpty());
    // The last fragment, never ended by a newline, still reaches the log.
    if (QByteArray(QTest::currentDataTag()) == "unterminated last fragment")
        QVERIFY(messagesOf(QtDebugMsg).contains(portName + " \"Writing at 0x00010000... (7 %)\""));
    // The cause's technical side is logged, not shown.
    if (QByteArray(QTest::currentDataTag()) == "exit 2 with a known cause")
        QVERIFY(messagesOf(QtInfoMsg).contains(
            FailureCause::logDetail(FailureCause::BoardNotAnswering)));
    // A crash keeps its exit status in the log.
    if (QByteArray(QTest::currentDataTag()) == "crash") {
        QCOMPARE(messagesOf(QtCriticalMsg), QStringList{portName + " QProcess::Crashed"});
        QVERIFY(!messagesOf(QtDebugMsg).filter(portName + " Process crashed, exit code ").isEmpty());
    }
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

// The default configuration's lookup, which searches PATH: only here does
// the test set PATH, to the fake tools' folder.
void TestRobot::toolLookup()
{
    QFETCH(bool, inDataDir);
    QFETCH(bool, dataDirExecutable);
    QFETCH(bool, onPath);
    QFETCH(bool, pyOnPath);
    QFETCH(QString, ran);

    if (inDataDir)
        writeTool(dataTool(), "echo data > \"$R/ran\"\n" + completes, dataDirExecutable);
    if (onPath)
        writeTool(pathTool("esptool"), "echo esptool > \"$R/ran\"\n" + completes);
    if (pyOnPath)
        writeTool(pathTool("esptool.py"), "echo esptool.py > \"$R/ran\"\n" + completes);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin.path()));
    Robot robot(nullptr);
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    const bool released = waitForRelease(robot);
    qputenv("PATH", path);
    QVERIFY(released);

    const QMap<QString, QString> programs = {{"data", dataTool()},
                                             {"esptool", pathTool("esptool")},
                                             {"esptool.py", pathTool("esptool.py")},
                                             {QString(), "esptool"}};
    const QString start = QStringLiteral("Starting process:  \"%1\" ").arg(programs.value(ran));
    QCOMPARE(messagesOf(QtInfoMsg).filter(start).size(), 1);
    if (ran.isEmpty()) {
        QCOMPARE(reports(spy), QStringList({found, startFailed()}));
        QCOMPARE(messagesOf(QtCriticalMsg), QStringList{portName + " QProcess::FailedToStart"});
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
    Robot robot(nullptr, config());
    robot.setPortSource([ports] { return ports; });
    robot.setSysfsRoot(m_record->path());
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    QCOMPARE(messagesOf(QtInfoMsg).filter("Looking for a connected Tarnel.").size(), 1);
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));

    const QStringList foundLines = messagesOf(QtInfoMsg).filter("Found Tarnel port: ");
    if (expected.isEmpty()) {
        QCOMPARE(reports(spy).size(), 1);
        QVERIFY(reports(spy).first().startsWith(noPort + "\n"));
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
    Robot robot(nullptr, config());
    bool plugged = true;
    robot.setPortSource([&plugged] { return plugged ? tarnelOnly() : QList<Robot::PortInfo>(); });
    robot.setSysfsRoot(m_record->path());
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    plugged = false;
    robot.findPort();
    robot.uploadFirmware();
    QCOMPARE(reports(spy), QStringList{noPortPlugIn});
    QVERIFY(robot.findChildren<QProcess *>().isEmpty());
}

// The configuration's extra board port counts as a board after the
// system's ports.
void TestRobot::extraBoardPort()
{
    writeTool(dataTool(), "printf '%s\\n' \"$@\" > \"$R/args\"\n");
    vtinst::AppConfig withSimulatedBoard = config();
    withSimulatedBoard.extraBoardPorts = {QStringLiteral("socket://127.0.0.1:5555")};
    const QList<Robot::PortInfo> other = {{0x0403, 0x6001, "/dev/ttyUSB0"}};
    bool realBoard = false;
    Robot robot(nullptr, withSimulatedBoard);
    robot.setPortSource([&] { return realBoard ? other + tarnelOnly() : other; });

    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(recorded("args").value(3), QStringLiteral("socket://127.0.0.1:5555"));

    realBoard = true;
    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(recorded("args").value(3), portName);
}

void TestRobot::noPortAdvice_data()
{
    QTest::addColumn<QList<Robot::PortInfo>>("ports");
    // USB devices in the fake sysfs, as "vendor:product".
    QTest::addColumn<QStringList>("usbDevices");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("logged");

    const QString otherDevice = QStringLiteral(
        "Another device was found, but not the robot. Plug the robot in with a data cable and "
        "switch it on.");
    const QString brltty = QStringLiteral(
        "The robot is plugged in, but another program took its connection. Ask the person who "
        "looks after the computer for help.");

    QTest::newRow("nothing") << QList<Robot::PortInfo>() << QStringList() << plugIn << QString();
    QTest::newRow("built-in port only") << QList<Robot::PortInfo>{{0, 0, "/dev/ttyS0"}}
                                        << QStringList{"1d6b:0002"} << plugIn << QString();
    QTest::newRow("other USB serial devices")
        << QList<Robot::PortInfo>{{0x10c4, 0xea60, "/dev/ttyUSB0"}, {0x0403, 0x6001, "/dev/ttyUSB1"}}
        << QStringList() << otherDevice
        << "USB serial ports that are not a Tarnel: 10c4:ea60 /dev/ttyUSB0, 0403:6001 "
           "/dev/ttyUSB1";
#ifdef Q_OS_LINUX
    QTest::newRow("board without its port")
        << QList<Robot::PortInfo>() << QStringList{"1d6b:0002", "0403:6015"} << brltty
        << "A USB device 0403:6015 is plugged in but has no serial port.";
    QTest::newRow("board without its port, other devices")
        << QList<Robot::PortInfo>{{0x10c4, 0xea60, "/dev/ttyUSB0"}} << QStringList{"0403:6015"}
        << brltty << "A USB device 0403:6015 is plugged in but has no serial port.";
#endif
}

void TestRobot::noPortAdvice()
{
    QFETCH(QList<Robot::PortInfo>, ports);
    QFETCH(QStringList, usbDevices);
    QFETCH(QString, advice);
    QFETCH(QString, logged);

    // The layout of /sys/bus/usb/devices: one folder per device, the
    // identifiers as hexadecimal text.
    const QDir devices(m_record->filePath("bus/usb/devices"));
    for (qsizetype i = 0; i < usbDevices.size(); ++i) {
        const QStringList ids = usbDevices.at(i).split(':');
        const QString device = devices.filePath(QStringLiteral("1-%1").arg(i + 1));
        QVERIFY(writeFile(device + "/idVendor", ids.at(0).toLatin1() + '\n'));
        QVERIFY(writeFile(device + "/idProduct", ids.at(1).toLatin1() + '\n'));
    }
    writeTool(dataTool(), "echo started > \"$R/runs\"\n");
    Robot robot(nullptr, config());
    robot.setPortSource([ports] { return ports; });
    robot.setSysfsRoot(m_record->path());
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QCOMPARE(reports(spy), QStringList{noPort + "\n" + advice});
    QVERIFY(recorded("runs").isEmpty());
    // The technical side goes to the log.
    if (advice.contains("another program took its connection"))
        QVERIFY(!messagesOf(QtInfoMsg).filter("remove brltty").isEmpty());
    if (!logged.isEmpty()) {
        QStringList lines = messagesOf(QtInfoMsg) + messagesOf(QtWarningMsg);
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
    }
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

    writeTool(dataTool(),
              "printf '%s\\n' \"$@\" > \"$R/args\"\n"
              "for i in 1 2 3 4; do echo 'Hash of data verified.'; done\n");
    Robot robot(nullptr, config());
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwFilenameChanged);
    QSignalSpy reportSpy(&robot, &Robot::fwUpgradeInfo);

    robot.changeFirmware(vtinst::BinaryVersion(version));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), expected);
    QCOMPARE(messagesOf(QtDebugMsg), QStringList{"Firmware chosen to be  \"" + expected + "\""});

    // The bare name is read in the data directory.
    robot.findPort();
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(messagesOf(QtInfoMsg).filter(portName + " Writing \"" + expected + "\" from").size(),
             1);
    // The success names the image that was written.
    QCOMPARE(reports(reportSpy).last(), uploaded + "\n" + expected + " was written and verified.");
}

void TestRobot::notAnImageIsRefused_data()
{
    QTest::addColumn<QString>("name");
    // What the file is made of: "empty", "text", "cut", "large", "dir", "fifo",
    // "unreadable", "missing".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty") << "empty.bin"
                           << "empty"
                           << "the file is empty";
    QTest::newRow("not 0xE9") << "notes.bin"
                              << "text"
                              << "it does not start with the ESP32 image magic byte 0xE9";
    QTest::newRow("cut short") << "cut.bin"
                               << "cut"
                               << "segment 1 is cut short";
    QTest::newRow("larger than the partition")
        << "large.bin"
        << "large"
        << "it is larger than the application partition (1310720 bytes)";
    QTest::newRow("directory") << "folder.bin"
                               << "dir"
                               << "it is not a regular file";
    QTest::newRow("FIFO") << "pipe.bin"
                          << "fifo"
                          << "it is not a regular file";
    QTest::newRow("missing") << "gone.bin"
                             << "missing"
                             << "the file does not exist";
    if (geteuid() != 0) {
        QTest::newRow("unreadable") << "secret.bin"
                                    << "unreadable"
                                    << "the file cannot be read: Permission denied";
    }
    QTest::newRow("NUL in the name") << QStringLiteral("tilsor.bin") + QChar(0) + "x.bin"
                                     << "missing"
                                     << "the file name contains a NUL character";
}

// Only a whole application image is written at 0x10000: anything else is
// refused before a tool starts, saying why.
void TestRobot::notAnImageIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    const QString path = m_record->filePath(name);
    const QByteArray image = readFile(QStringLiteral("tilsor.bin"));
    if (kind == "empty")
        QVERIFY(writeFile(path, QByteArray()));
    else if (kind == "text")
        QVERIFY(writeFile(path, "Not firmware\n"));
    else if (kind == "cut")
        QVERIFY(writeFile(path, image.left(24)));
    else if (kind == "large")
        QVERIFY(writeFile(path, image + QByteArray(0x140000, '\xff')));
    else if (kind == "dir")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "unreadable")
        QVERIFY(writeFile(path, image) && QFile::setPermissions(path, QFile::WriteOwner));

    writeTool(dataTool(), "echo started > \"$R/runs\"\n");
    Robot robot(nullptr, config());
    robot.setPortSource(tarnelOnly);
    robot.setFirmwareFilename(path);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    const QString shownName = QString(name).replace(QChar(0), QChar::ReplacementCharacter);
    QCOMPARE(reports(spy),
             QStringList{failed + "\nThe file " + shownName
                         + " is not an ESP32 firmware image: " + reason + "."});
    QVERIFY(!robot.isUploading());
    QVERIFY(messagesOf(QtInfoMsg).filter("Starting process: ").isEmpty());
    QVERIFY(recorded("runs").isEmpty());
}

void TestRobot::secondUploadIsRefused()
{
    // The tool runs until its standard input is closed.
    writeTool(dataTool(), "echo started >> \"$R/runs\"\nread line\n" + completes);
    Robot robot(nullptr, config());
    robot.setPortSource(tarnelOnly);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);

    robot.findPort();
    robot.uploadFirmware();
    QTRY_COMPARE(recorded("runs").size(), 1);
    QVERIFY(robot.isUploading());
    robot.findPort();
    robot.uploadFirmware();

    QCOMPARE(reports(spy), QStringList{found});
    const QList<QProcess *> processes = robot.findChildren<QProcess *>();
    QCOMPARE(processes.size(), 1);
    QCOMPARE(messagesOf(QtWarningMsg).size(), 1);
    QCOMPARE(messagesOf(QtInfoMsg).filter("Starting process: ").size(), 1);

    // When the result arrives, the tool has ended and a new upload may start.
    QList<bool> uploadingAtReport;
    connect(&robot, &Robot::fwUpgradeInfo, this, [&] {
        uploadingAtReport.append(robot.isUploading());
    });
    processes.first()->closeWriteChannel();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(reports(spy), QStringList({found, uploaded}));
    QCOMPARE(uploadingAtReport, QList<bool>{false});

    writeTool(dataTool(), "echo started >> \"$R/runs\"\n" + completes);
    robot.uploadFirmware();
    QVERIFY(waitForRelease(robot));
    QCOMPARE(recorded("runs").size(), 2);
    QCOMPARE(reports(spy), QStringList({found, uploaded, found, uploaded}));
}

void TestRobot::silentToolIsEnded_data()
{
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QString>("lastFragment");

    QTest::newRow("waits in silence") << QByteArray("echo Connecting\nread line\n") << QString();
    // Dots without an end of line show nothing but that the tool still waits.
    QTest::newRow("prints dots without a newline")
        << QByteArray("printf 'Connecting'\nwhile :; do printf .; /bin/sleep 0.02; done\n")
        << QStringLiteral("\"Connecting.");
}

void TestRobot::silentToolIsEnded()
{
    QFETCH(QByteArray, tool);
    QFETCH(QString, lastFragment);

    writeTool(dataTool(), tool);
    Robot robot(nullptr, config());
    robot.setPortSource(tarnelOnly);
    robot.setSilenceLimit(300ms);
    QSignalSpy spy(&robot, &Robot::fwUpgradeInfo);
    QList<bool> uploadingAtReport;
    connect(&robot, &Robot::fwUpgradeInfo, this, [&] {
        uploadingAtReport.append(robot.isUploading());
    });

    robot.findPort();
    robot.uploadFirmware();
    QTRY_COMPARE(reports(spy), QStringList({found, failed}));
    // The failure is reported once the tool has really ended.
    QCOMPARE(uploadingAtReport.size(), 2);
    QVERIFY(!uploadingAtReport.last());
    QVERIFY(waitForRelease(robot));
    // The kill is not reported a second time, as a crash or a failure.
    QCOMPARE(reports(spy), QStringList({found, failed}));
    QCOMPARE(messagesOf(QtWarningMsg),
             QStringList{portName
                         + " The flashing tool has ended no line of output for 0.3 seconds; "
                           "ending it."});
    if (!lastFragment.isEmpty())
        QVERIFY(!messagesOf(QtDebugMsg).filter(lastFragment).isEmpty());
}

void TestRobot::outputKeepsToolAlive()
{
    // Longer in total than the limit, but never without a line for that
    // long; esptool 5's "\r" updates count as lines.
    writeTool(dataTool(),
              "for p in 10 20 30; do\n"
              "  echo \"Writing at 0x00010000... ($p %)\"\n"
              "  /bin/sleep 0.15\n"
              "done\n"
              "for p in 40 50 60; do\n"
              "  printf '\\rWriting at 0x00010000 [=>  ]  %s.0%% 1/2 bytes... ' $p\n"
              "  /bin/sleep 0.15\n"
              "done\n"
              "echo\n"
                  + completes);
    Robot robot(nullptr, config());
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

// At exit a running tool is ended within about two seconds, even one that
// ignores SIGTERM, and the log says that a write was cut off.
void TestRobot::destroyedWhileUploading()
{
    writeTool(dataTool(),
              "trap '' TERM\n"
              "echo $$ > \"$R/pid\"\n"
              "while :; do /bin/sleep 0.05; done\n");
    auto *robot = new Robot(nullptr, config());
    robot->setPortSource(tarnelOnly);
    QSignalSpy spy(robot, &Robot::fwUpgradeInfo);

    robot->findPort();
    robot->uploadFirmware();
    QTRY_COMPARE(recorded("pid").size(), 1);
    const pid_t pid = recorded("pid").first().toInt();
    QVERIFY(pid > 0);
    QElapsedTimer clock;
    clock.start();
    delete robot;
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reports(spy), QStringList{found});
    QCOMPARE(messagesOf(QtWarningMsg),
             QStringList{portName + " A running firmware write was ended: the program is closing."});
    QCOMPARE(::kill(pid, 0), -1);
    QCOMPARE(errno, ESRCH);
}

QTEST_GUILESS_MAIN(TestRobot)
#include "tst_robot.moc"
