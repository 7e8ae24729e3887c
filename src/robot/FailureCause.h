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
        // The port was gone before the tool could open it: unplugged.
        PortGone,
    };

    // The cause that the line names, or Unknown. Only the tool's own line
    // forms count, so a file name that quotes one cannot name a cause.
    static Cause ofLine(const QString &line);
    // One short line for the screen, in the user's language, telling what
    // to do; empty for Unknown.
    static QString nextStep(Cause cause);
    // The technical side of the cause, for run.log (English); empty for Unknown.
    static QString logDetail(Cause cause);
};
