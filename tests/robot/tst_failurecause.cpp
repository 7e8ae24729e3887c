#include "FailureCause.h"

#include <QTest>

// The lines are esptool's own: esptool 4.7 captured against the simulated
// board with each of its faults and, for the port cases, against a
// pseudo-terminal that the test user may not open or that another program
// holds; the rest recorded from the messages in esptool 4.7 and 5.
class TestFailureCause : public QObject
{
    Q_OBJECT

private slots:
    void ofLine_data();
    void ofLine();
    void nextStep_data();
    void nextStep();
};

void TestFailureCause::ofLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cause");

    const auto row = [](const char *tag, const char *line, FailureCause::Cause cause) {
        QTest::newRow(tag) << QString::fromUtf8(line) << int(cause);
    };

    // Captured, esptool 4.7.
    row("4.7 no sync",
        "A fatal error occurred: Failed to connect to ESP32: No serial data received.",
        FailureCause::BoardNotAnswering);
    row("4.7 link dropped while writing",
        "A serial exception error occurred: read failed: socket disconnected",
        FailureCause::ConnectionLost);
    row("4.7 wrong MD5",
        "A fatal error occurred: MD5 of file does not match data in flash!",
        FailureCause::NotVerified);
    row("4.7 permission denied",
        "([Errno 13] could not open port /dev/pts/0: [Errno 13] Permission denied: '/dev/pts/0')",
        FailureCause::PortPermissionDenied);
    row("4.7 permission hint",
        "Hint: Try to add user into dialout group: sudo usermod -a -G dialout $USER",
        FailureCause::PortPermissionDenied);
    row("4.7 busy port",
        "([Errno 16] could not open port /dev/pts/0: [Errno 16] Device or resource busy: "
        "'/dev/pts/0')",
        FailureCause::PortBusy);

    // Recorded, esptool 4.7.
    row("4.7 wrong boot mode",
        "A fatal error occurred: Failed to connect to ESP32: Wrong boot mode detected (0x13)! "
        "The chip needs to be in download mode.",
        FailureCause::BoardNotAnswering);
    row("4.7 connect time-out",
        "A fatal error occurred: Failed to connect to ESP32: Timed out waiting for packet "
        "header",
        FailureCause::BoardNotAnswering);
    row("4.7 other chip",
        "A fatal error occurred: This chip is ESP32-S3 not ESP32. Wrong --chip argument?",
        FailureCause::NotAnEsp32);
    row("4.7 flash too small",
        "A fatal error occurred: File tilsor.bin (length 1042784) at offset 65536 will not fit "
        "in 1048576 bytes of flash. Use --flash_size argument, or change flashing address.",
        FailureCause::FlashTooSmall);
    row("4.7 transfer stopped",
        "A fatal error occurred: Packet content transfer stopped (received 8 bytes)",
        FailureCause::ConnectionLost);
    row("4.7 stream stopped",
        "A fatal error occurred: Serial data stream stopped: Possible serial noise or "
        "corruption.",
        FailureCause::ConnectionLost);
    row("4.7 unplugged",
        "A serial exception error occurred: device reports readiness to read but returned no "
        "data (device disconnected or multiple access on port?)",
        FailureCause::ConnectionLost);
    row("4.7 chip stopped",
        "A fatal error occurred: The chip stopped responding.",
        FailureCause::ConnectionLost);
    row("Windows port held",
        "(could not open port 'COM3': PermissionError(13, 'Access is denied.', None, 5))",
        FailureCause::PortBusy);
    row("Windows hint",
        "Hint: Check if the port is not used by another task",
        FailureCause::PortBusy);

    // Recorded, esptool 5.
    row("5 permission hint",
        "Hint: Try to add user into dialout or uucp group.",
        FailureCause::PortPermissionDenied);
    row("5 exclusive lock",
        "([Errno 11] Could not exclusively lock port /dev/ttyUSB0: [Errno 11] Resource "
        "temporarily unavailable)",
        FailureCause::PortBusy);
    row("5 other chip",
        "A fatal error occurred: This chip is ESP32-S3, not ESP32. Wrong chip argument?",
        FailureCause::NotAnEsp32);
    row("5 flash too small",
        "A fatal error occurred: File 'tilsor.bin' (length 1042784) at offset 0x00010000 will "
        "not fit in 1048576 bytes of flash. Change the flash_size argument or flashing address.",
        FailureCause::FlashTooSmall);
    row("5 lost connection", "Lost connection, retrying...", FailureCause::ConnectionLost);
    row("5 empty region",
        "A fatal error occurred: Write failed, the written flash region is empty.",
        FailureCause::NotVerified);

    // Lines that name no cause for certain.
    row("busy or missing",
        "A fatal error occurred: Could not open /dev/ttyUSB0, the port is busy or doesn't exist.",
        FailureCause::Unknown);
    row("port gone",
        "([Errno 2] could not open port /dev/ttyUSB0: [Errno 2] No such file or directory: "
        "'/dev/ttyUSB0')",
        FailureCause::PortGone);
    row("Windows port gone",
        "(could not open port 'COM3': FileNotFoundError(2, 'The system cannot find the file "
        "specified.', None, 2))",
        FailureCause::PortGone);
    // A file name quoting a port's error is no port's error.
    row("file named like a permission error",
        "esptool write_flash: error: argument <address> <filename>: [Errno 2] No such file or "
        "directory: 'could not open port x: [Errno 13] Permission denied.bin'",
        FailureCause::Unknown);
    row("file named like a busy port",
        "esptool write_flash: error: argument <address> <filename>: [Errno 2] No such file or "
        "directory: 'could not open port: [Errno 16] Device or resource busy.bin'",
        FailureCause::Unknown);
    row("image not readable",
        "esptool write_flash: error: argument <address> <filename>: [Errno 13] Permission "
        "denied: 'tilsor.bin'",
        FailureCause::Unknown);
    row("pySerial note",
        "Note: This error originates from pySerial. It is likely not a problem with esptool, "
        "but with the hardware connection or drivers.",
        FailureCause::Unknown);
    row("connecting", "Connecting......................................", FailureCause::Unknown);
    row("chip", "Chip is ESP32-D0WD-V3 (revision v3.0)", FailureCause::Unknown);
    row("flash md5", "Flash md5: 85d04c9d6cc8ef35bf825d51a5277699", FailureCause::Unknown);
    row("verified", "Hash of data verified.", FailureCause::Unknown);
    row("progress", "Writing at 0x00010000... (14 %)", FailureCause::Unknown);
    row("empty", "", FailureCause::Unknown);
}

void TestFailureCause::ofLine()
{
    QFETCH(QString, line);
    QFETCH(int, cause);

    QCOMPARE(int(FailureCause::ofLine(line)), cause);
    // esptool's lines arrive with their terminator.
    QCOMPARE(int(FailureCause::ofLine(line + "\n")), cause);
}

void TestFailureCause::nextStep_data()
{
    QTest::addColumn<int>("cause");
    // Words the next step must contain; none for a cause that is not known.
    QTest::addColumn<QStringList>("words");
    // Words that only the log's detail carries.
    QTest::addColumn<QStringList>("logWords");

    const QString again = QStringLiteral("press OK and Upgrade Robot's Firmware to try again");
    QTest::newRow("unknown") << int(FailureCause::Unknown) << QStringList() << QStringList();
#ifdef Q_OS_LINUX
    QTest::newRow("permission") << int(FailureCause::PortPermissionDenied)
                                << QStringList{"Ask the person who looks after the computer"}
                                << QStringList{"udev rule", "dialout", "log out and in again"};
    QTest::newRow("busy") << int(FailureCause::PortBusy)
                          << QStringList{"Another program", "Close it", again}
                          << QStringList{"serial terminal", "ModemManager", "brltty"};
#endif
    QTest::newRow("no answer") << int(FailureCause::BoardNotAnswering)
                               << QStringList{"Unplug it", "data cable", again}
                               << QStringList{"loader", "boot mode"};
    QTest::newRow("lost") << int(FailureCause::ConnectionLost)
                          << QStringList{"Plug it in again", again} << QStringList{"ROM"};
    QTest::newRow("not an ESP32") << int(FailureCause::NotAnEsp32)
                                  << QStringList{"not the robot's board", again}
                                  << QStringList{"ESP32"};
    QTest::newRow("flash too small")
        << int(FailureCause::FlashTooSmall) << QStringList{"choose the firmware for your board"}
        << QStringList{"flash"};
    QTest::newRow("not verified") << int(FailureCause::NotVerified)
                                  << QStringList{"Plug the robot in again", again}
                                  << QStringList{"verify"};
    QTest::newRow("tool crashed") << int(FailureCause::ToolCrashed)
                                  << QStringList{"esptool stopped unexpectedly",
                                                 "Press OK, then Upgrade Robot's Firmware"}
                                  << QStringList{"crashed"};
    QTest::newRow("port gone") << int(FailureCause::PortGone)
                               << QStringList{"unplugged before writing began", again}
                               << QStringList{"serial port"};
}

// The screen's line is short and plain, with the steps the screen offers;
// the technical words are in the log's detail only.
void TestFailureCause::nextStep()
{
    QFETCH(int, cause);
    QFETCH(QStringList, words);
    QFETCH(QStringList, logWords);

    const QString step = FailureCause::nextStep(FailureCause::Cause(cause));
    const QString detail = FailureCause::logDetail(FailureCause::Cause(cause));
    QCOMPARE(step.isEmpty(), words.isEmpty());
    QCOMPARE(detail.isEmpty(), words.isEmpty());
    // One line under the status line's first.
    QVERIFY(!step.contains('\n'));
    QVERIFY2(step.size() <= 160, qPrintable(step));
    for (const QString &word : words)
        QVERIFY2(step.contains(word), qPrintable(step));
    for (const QString &word : logWords)
        QVERIFY2(detail.contains(word), qPrintable(detail));
    for (const char *jargon :
         {"ROM", "loader", "dialout", "ModemManager", "brltty", "udev", "serial", "ESP32", "MD5"})
        QVERIFY2(!step.contains(QLatin1String(jargon)), qPrintable(step));
}

QTEST_GUILESS_MAIN(TestFailureCause)
#include "tst_failurecause.moc"
