#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The lock that an installer holds while it may write to a board, so that
// two installers of one user never find the same board and write to it at
// once. It lives in the data directory as "upgrade.lock"; when that folder
// cannot hold it, in a per-user fallback folder.
//
// The lock never blocks without a live installer behind it: contents that
// do not name a process, a process that is this one, a lock written before
// the last boot and a lock whose process has ended are all stale and taken
// over; anything but a regular file at its place is removed unread.
class UpgradeLock
{
public:
    enum Outcome {
        ACQUIRED,
        // Another installer on this computer holds it: pid.
        HELD_HERE,
        // An installer on another computer sharing the data directory wrote
        // it: host. Only that computer can tell whether it still runs.
        HELD_ELSEWHERE,
        // Neither folder can hold a lock: problem, about path's folder.
        CANNOT_LOCK,
    };
    enum Problem { NO_PROBLEM, FOLDER_MISSING, PERMISSION_DENIED, OTHER_ERROR };

    struct Result
    {
        Outcome outcome = CANNOT_LOCK;
        // The lock file the result is about: the one held, the one found, or
        // in the data directory the one that could not be made.
        QString path;
        qint64 pid = 0;
        QString host;
        // Why the data directory could not hold the lock: with CANNOT_LOCK,
        // and with ACQUIRED when it is held in the fallback folder instead.
        Problem problem = NO_PROBLEM;
    };

    // The fallback folder is the user's runtime folder unless set here; an
    // empty fallbackDir means there is none.
    explicit UpgradeLock(const QString &dataDir);
    UpgradeLock(const QString &dataDir, const QString &fallbackDir);
    ~UpgradeLock();
    UpgradeLock(const UpgradeLock &) = delete;
    UpgradeLock &operator=(const UpgradeLock &) = delete;

    // Takes the lock unless a live installer holds it. Held already: ACQUIRED.
    Result tryLock();
    void unlock();
    bool isLocked() const;

    static QString fileName() { return QStringLiteral("upgrade.lock"); }

private:
    struct Attempt;
    Attempt lockIn(const QString &path);

    QString m_dataDir;
    std::optional<QString> m_fallbackDir;
    std::unique_ptr<QLockFile> m_lock;
    Result m_held;
};
