#include "BoardReport.h"

#include "FailureCause.h"

#include <QStringList>

QString BoardReport::stateText(const StationBoard &board)
{
    switch (board.state) {
    case StationBoard::Waiting:
        return tr("Waiting");
    case StationBoard::Queued:
        return tr("Queued");
    case StationBoard::Writing:
        // esptool reads the MAC once it has reached the board.
        if (board.mac.isEmpty() && board.imageIndex == 0 && board.percent == 0)
            return tr("Connecting to the board...");
        return tr("Writing image %1 of %2: %3%")
            .arg(board.imageIndex + 1)
            .arg(board.imageCount)
            .arg(board.percent);
    case StationBoard::Verified:
        return tr("Verified");
    case StationBoard::Failed:
        return tr("Failed");
    case StationBoard::Unplugged:
        return tr("Unplugged");
    }
    return QString();
}

QString BoardReport::firstLine(const StationBoard &board)
{
    if (board.state != StationBoard::Failed)
        return QString();
    switch (board.outcome) {
    case BoardWriter::Verified:
    case BoardWriter::Failed:
        break;
    case BoardWriter::WrittenNotVerified:
        return tr("The firmware was written, but not verified.");
    case BoardWriter::ImageRefused:
        return tr("The firmware file is not an ESP32 firmware image.");
    case BoardWriter::ToolNotStarted:
        return tr("Failed to start upload process.");
    case BoardWriter::Silenced:
        return tr("esptool stopped answering and was ended.");
    case BoardWriter::Cancelled:
        return tr("The write was stopped.");
    }
    return tr("Firmware upload has failed.");
}

QString BoardReport::nextStep(const StationBoard &board)
{
    if (board.state != StationBoard::Failed)
        return QString();
    if (board.outcome == BoardWriter::ToolNotStarted)
        return tr("Send run.log file to the support.");
    if (board.outcome == BoardWriter::ImageRefused)
        return tr("Choose another firmware file.");
    // The main window's steps name its OK and Upgrade buttons; here every
    // board has its own Write again, and the command line is run again.
    switch (board.cause) {
    case FailureCause::Unknown:
        break;
    case FailureCause::PortPermissionDenied:
        return FailureCause::nextStep(board.cause);
    case FailureCause::PortBusy:
        return tr("Another program is using the robot. Close it, then write it again.");
    case FailureCause::BoardNotAnswering:
        return tr("The robot did not answer. Unplug it, plug it in again with a data cable, "
                  "then write it again.");
    case FailureCause::ConnectionLost:
        return tr("The robot was disconnected while writing. Plug it in again, then write it "
                  "again. Nothing is broken.");
    case FailureCause::NotAnEsp32:
        return tr("This is not the robot's board. Plug in a robot instead.");
    case FailureCause::FlashTooSmall:
        return tr("This firmware does not fit on this board. Choose the firmware for this board, "
                  "then write it again.");
    case FailureCause::NotVerified:
        return tr("The check after writing failed. Plug the robot in again, then write it again.");
    case FailureCause::ToolCrashed:
        return tr("esptool stopped unexpectedly. Write it again.");
    case FailureCause::PortGone:
        return tr("The robot was unplugged before writing began. Plug it in again.");
    }
    return tr("Write it again; run.log holds esptool's output.");
}

QString BoardReport::placeName(const StationBoard &board)
{
    // A simulated board's location stands for its USB path too.
    if (!board.usbPath.isEmpty() && board.usbPath != board.location)
        return tr("USB port %1").arg(board.usbPath);
    return board.location;
}

QString BoardReport::summary(int verified, int failed, int writing, int waiting)
{
    QStringList parts;
    if (verified > 0)
        parts.append(tr("%n verified", nullptr, verified));
    if (failed > 0)
        parts.append(tr("%n failed", nullptr, failed));
    if (writing > 0)
        parts.append(tr("%n writing", nullptr, writing));
    if (waiting > 0)
        parts.append(tr("%n waiting", nullptr, waiting));
    if (parts.isEmpty())
        return tr("No robot is plugged in.");
    return parts.join(tr(", "));
}
