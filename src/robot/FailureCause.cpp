#include "FailureCause.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace {

struct Rule
{
    FailureCause::Cause cause;
    QRegularExpression pattern;
};

Rule rule(FailureCause::Cause cause, const char *pattern)
{
    return {cause,
            QRegularExpression(QString::fromLatin1(pattern),
                               QRegularExpression::CaseInsensitiveOption)};
}

// pySerial's reason for a port it cannot open, as esptool prints it, with
// or without esptool's prefix and brackets: "([Errno 13] could not open port
// /dev/ttyUSB0: [Errno 13] Permission denied: '/dev/ttyUSB0')".
#define OPEN_FAILED(reason) \
    "^(?:A fatal error occurred: )?\\(?(?:\\[Errno \\d+\\] )?could not open port .*: " reason

// Checked in this order; the first rule that matches decides. A failed
// connection comes first, since its line may quote a read time-out too.
// The port rules are anchored to the tool's own line forms: an error that
// quotes a file name containing "Permission denied" is no port's.
const QList<Rule> &rules()
{
    static const QList<Rule> list = {
        rule(FailureCause::BoardNotAnswering, "Failed to connect to"),
        rule(FailureCause::BoardNotAnswering, "No serial data received"),
        rule(FailureCause::BoardNotAnswering, "Wrong boot mode detected"),
        rule(FailureCause::PortPermissionDenied, OPEN_FAILED("\\[Errno 13\\] Permission denied")),
        rule(FailureCause::PortPermissionDenied, "^Hint: Try to add user into dialout"),
        rule(FailureCause::PortBusy, OPEN_FAILED("\\[Errno 16\\] Device or resource busy")),
        rule(FailureCause::PortBusy,
             "^(?:A fatal error occurred: )?\\(?(?:\\[Errno \\d+\\] )?Could not exclusively lock "
             "port "),
        // Windows says so for a port that another program holds.
        rule(FailureCause::PortBusy, OPEN_FAILED("PermissionError\\(13, 'Access is denied")),
        rule(FailureCause::PortBusy, "^Hint: Check if the port is not used by another task"),
        rule(FailureCause::PortGone, OPEN_FAILED("\\[Errno 2\\] No such file or directory")),
        rule(FailureCause::PortGone, OPEN_FAILED("FileNotFoundError\\(2, ")),
        // The port was open; pySerial lost it during the session.
        rule(FailureCause::ConnectionLost, "A serial exception error occurred"),
        rule(FailureCause::ConnectionLost, "Lost connection"),
        rule(FailureCause::ConnectionLost, "Serial data stream stopped"),
        rule(FailureCause::ConnectionLost, "Packet content transfer stopped"),
        rule(FailureCause::ConnectionLost, "The chip stopped responding"),
        rule(FailureCause::NotAnEsp32, "Wrong --chip argument"),
        rule(FailureCause::NotAnEsp32, "Wrong chip argument"),
        rule(FailureCause::NotAnEsp32, "Unexpected chip ID value"),
        rule(FailureCause::FlashTooSmall, "will not fit in .* bytes of flash"),
        rule(FailureCause::NotVerified, "MD5 of file does not match data in flash"),
        rule(FailureCause::NotVerified, "Write failed, the written flash region is empty"),
    };
    return list;
}

#undef OPEN_FAILED

} // namespace

FailureCause::Cause FailureCause::ofLine(const QString &line)
{
    const QString text = line.trimmed();
    for (const Rule &candidate : rules()) {
        if (candidate.pattern.match(text).hasMatch())
            return candidate.cause;
    }
    return Unknown;
}

// Short and plain, for a child or a teacher at the robot: what to do, in
// words of the screen. The how and why go to run.log (logDetail).
QString FailureCause::nextStep(Cause cause)
{
    switch (cause) {
    case Unknown:
        break;
    case PortPermissionDenied:
        return QCoreApplication::translate(
            "FailureCause",
            "This computer does not let the installer use the robot. Ask the person who "
            "looks after the computer for help.");
    case PortBusy:
        return QCoreApplication::translate(
            "FailureCause",
            "Another program is using the robot. Close it, then press OK and Upgrade "
            "Robot's Firmware to try again.");
    case BoardNotAnswering:
        return QCoreApplication::translate(
            "FailureCause",
            "The robot did not answer. Unplug it, plug it in again with a data cable, then "
            "press OK and Upgrade Robot's Firmware to try again.");
    case ConnectionLost:
        return QCoreApplication::translate(
            "FailureCause",
            "The robot was disconnected while writing. Plug it in again, then press OK and "
            "Upgrade Robot's Firmware to try again. Nothing is broken.");
    case NotAnEsp32:
        return QCoreApplication::translate(
            "FailureCause",
            "This is not the robot's board. Plug in the robot, then press OK and Upgrade "
            "Robot's Firmware to try again.");
    case FlashTooSmall:
        return QCoreApplication::translate(
            "FailureCause",
            "This firmware does not fit on this board. Press OK and choose the firmware "
            "for your board.");
    case NotVerified:
        return QCoreApplication::translate(
            "FailureCause",
            "The check after writing failed. Plug the robot in again, then press OK and "
            "Upgrade Robot's Firmware to try again.");
    case ToolCrashed:
        return QCoreApplication::translate(
            "FailureCause",
            "esptool stopped unexpectedly. Press OK, then Upgrade Robot's Firmware to try "
            "again.");
    case PortGone:
        return QCoreApplication::translate(
            "FailureCause",
            "The robot was unplugged before writing began. Plug it in again, then press OK "
            "and Upgrade Robot's Firmware to try again.");
    }
    return QString();
}

QString FailureCause::logDetail(Cause cause)
{
    switch (cause) {
    case Unknown:
        break;
    case PortPermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral(
            "The serial port may not be opened: reinstall the installer package, which adds a "
            "udev rule for the board, or add the user to the dialout group, then log out and in "
            "again.");
#else
        return QStringLiteral("The serial port may not be opened: the administrator must grant "
                              "access to serial ports.");
#endif
    case PortBusy:
#ifdef Q_OS_LINUX
        return QStringLiteral("Another program holds the serial port: a serial terminal, "
                              "ModemManager or brltty.");
#else
        return QStringLiteral("Another program holds the serial port.");
#endif
    case BoardNotAnswering:
        return QStringLiteral("The ESP32's serial loader did not answer (no sync, or wrong boot "
                              "mode); a charge-only cable or a board that is off does this.");
    case ConnectionLost:
        return QStringLiteral("The serial connection was lost during the write. The ESP32's "
                              "loader is in ROM, so the board can always be written again.");
    case NotAnEsp32:
        return QStringLiteral("The connected chip is not an ESP32.");
    case FlashTooSmall:
        return QStringLiteral("The board's flash is too small for the image.");
    case NotVerified:
        return QStringLiteral("The flash contents did not verify after the write.");
    case ToolCrashed:
        return QStringLiteral("The flashing tool crashed after it had started.");
    case PortGone:
        return QStringLiteral("The serial port was gone before the flashing tool opened it.");
    }
    return QString();
}
