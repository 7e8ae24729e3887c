#pragma once

#include <QString>

// What went wrong in a failed write, as far as one line of the flashing
// tool's output (esptool 4 or 5) shows it for certain, and what the user
// should do next.
class FailureCause
{
public:
    enum Cause {
        Unknown,
        PortPermissionDenied,
        PortBusy,
        BoardNotAnswering,
        ConnectionLost,
        NotAnEsp32,
        FlashTooSmall,
        NotVerified,
        // The tool itself crashed after it had started.
        ToolCrashed,
    };

    // The cause that the line names, or Unknown.
    static Cause ofLine(const QString &line);
    // One line telling the user what to do; empty for Unknown.
    static QString nextStep(Cause cause);
};
