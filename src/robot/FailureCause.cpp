#include "FailureCause.h"

#include <QStringList>

#include <algorithm>

namespace {

struct Rule
{
    FailureCause::Cause cause;
    // The line names the cause when it contains all of these.
    QStringList parts;
};

// Checked in this order; the first rule that matches decides. A failed
// connection comes first, since its line may quote a read time-out too.
const QList<Rule> &rules()
{
    static const QList<Rule> list = {
        {FailureCause::BoardNotAnswering, {QStringLiteral("Failed to connect to")}},
        {FailureCause::BoardNotAnswering, {QStringLiteral("No serial data received")}},
        {FailureCause::BoardNotAnswering, {QStringLiteral("Wrong boot mode detected")}},
        // pySerial's reason for a port that cannot be opened.
        {FailureCause::PortPermissionDenied,
         {QStringLiteral("could not open port"), QStringLiteral("Permission denied")}},
        {FailureCause::PortPermissionDenied, {QStringLiteral("Try to add user into dialout")}},
        {FailureCause::PortBusy, {QStringLiteral("Device or resource busy")}},
        {FailureCause::PortBusy, {QStringLiteral("Could not exclusively lock port")}},
        // Windows says so for a port that another program holds.
        {FailureCause::PortBusy,
         {QStringLiteral("could not open port"), QStringLiteral("Access is denied")}},
        {FailureCause::PortBusy, {QStringLiteral("Check if the port is not used by another task")}},
        // The port was open; pySerial lost it during the session.
        {FailureCause::ConnectionLost, {QStringLiteral("A serial exception error occurred")}},
        {FailureCause::ConnectionLost, {QStringLiteral("Lost connection")}},
        {FailureCause::ConnectionLost, {QStringLiteral("Serial data stream stopped")}},
        {FailureCause::ConnectionLost, {QStringLiteral("Packet content transfer stopped")}},
        {FailureCause::ConnectionLost, {QStringLiteral("The chip stopped responding")}},
        {FailureCause::NotAnEsp32, {QStringLiteral("Wrong --chip argument")}},
        {FailureCause::NotAnEsp32, {QStringLiteral("Wrong chip argument")}},
        {FailureCause::NotAnEsp32, {QStringLiteral("Unexpected chip ID value")}},
        {FailureCause::FlashTooSmall,
         {QStringLiteral("will not fit in"), QStringLiteral("bytes of flash")}},
        {FailureCause::NotVerified, {QStringLiteral("MD5 of file does not match data in flash")}},
        {FailureCause::NotVerified,
         {QStringLiteral("Write failed, the written flash region is empty")}},
    };
    return list;
}

} // namespace

FailureCause::Cause FailureCause::ofLine(const QString &line)
{
    for (const Rule &rule : rules()) {
        const bool matches = std::all_of(rule.parts.cbegin(),
                                         rule.parts.cend(),
                                         [&line](const QString &part) {
                                             return line.contains(part, Qt::CaseInsensitive);
                                         });
        if (matches)
            return rule.cause;
    }
    return Unknown;
}

QString FailureCause::nextStep(Cause cause)
{
    switch (cause) {
    case Unknown:
        break;
    case PortPermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral(
            "You may not open the robot's port: reinstall the installer package, which adds a "
            "rule for the board, or join the dialout group, then log out and in again.");
#else
        return QStringLiteral("You may not open the robot's port: ask the computer's "
                              "administrator for access to serial ports.");
#endif
    case PortBusy:
#ifdef Q_OS_LINUX
        return QStringLiteral("Another program holds the robot's port (a serial terminal, "
                              "ModemManager or brltty): close it and press Upgrade again.");
#else
        return QStringLiteral(
            "Another program holds the robot's port: close it and press Upgrade again.");
#endif
    case BoardNotAnswering:
        return QStringLiteral("The board does not answer: unplug the robot, plug it in again "
                              "with a data cable and press Upgrade again.");
    case ConnectionLost:
        return QStringLiteral(
            "The connection was lost while writing: plug the robot in again and press Upgrade "
            "again. The board's loader is in ROM, so the board can always be written again.");
    case NotAnEsp32:
        return QStringLiteral("The connected chip is not an ESP32, so it is not the robot's "
                              "board: connect the robot and press Upgrade again.");
    case FlashTooSmall:
        return QStringLiteral(
            "The board's flash is too small for this firmware: choose the firmware for your "
            "board.");
    case ToolCrashed:
        return QStringLiteral("esptool stopped unexpectedly");
    case NotVerified:
        return QStringLiteral("The written data did not verify: plug the robot in again and "
                              "press Upgrade again.");
    }
    return QString();
}
