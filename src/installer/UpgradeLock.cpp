#include "UpgradeLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Far larger than any lock this program writes.
constexpr qint64 maxLockSize = 4096;

// The locks that objects of this process hold: a lock naming this process
// is stale unless one of them holds it.
QMutex heldHereMutex;
QSet<QString> heldHere;

QString key(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isHeldHere(const QString &path)
{
    QMutexLocker locker(&heldHereMutex);
    return heldHere.contains(key(path));
}

// The contents of a regular file, read without following a link and
// without blocking; nothing when it cannot be read.
std::optional<QByteArray> readRegularFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
#endif
    return file.read(maxLockSize);
}

enum Finding { ABSENT, STALE, CANDIDATE, OWN_LIVE_LOCK, OTHER_HOST };

struct Inspection
{
    Finding finding = ABSENT;
    QString why;  // STALE
    QString host; // OTHER_HOST
};

// The lock file's contents as QLockFile writes them: the process id, the
// program, the host name, the machine id and the boot id, a line each.
Inspection inspectContents(const QString &path, const QByteArray &contents)
{
    const QList<QByteArray> lines = contents.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return {STALE, QStringLiteral("it names no process"), {}};
    const QString host = QString::fromUtf8(lines.value(2));
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return {OTHER_HOST, {}, host};
    const QByteArray boot = lines.value(4);
    const QByteArray thisBoot = QSysInfo::bootUniqueId();
    if (!boot.isEmpty() && !thisBoot.isEmpty() && boot != thisBoot)
        return {STALE, QStringLiteral("it was written before the computer last started"), {}};
    if (pid == QCoreApplication::applicationPid()) {
        if (isHeldHere(path))
            return {OWN_LIVE_LOCK, {}, {}};
        return {STALE, QStringLiteral("it names this very process"), {}};
    }
    // Whether that process still runs is QLockFile's to find out.
    return {CANDIDATE, {}, {}};
}

Inspection inspect(const QString &path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(std::filesystem::path(path.toStdU16String()),
                                                        error);
    if (error || !std::filesystem::exists(status))
        return {ABSENT, {}, {}};
    if (!std::filesystem::is_regular_file(status))
        return {STALE, QStringLiteral("it is not a regular file"), {}};

    std::optional<QByteArray> contents = readRegularFile(path);
    if (!contents)
        return {STALE, QStringLiteral("it cannot be read"), {}};
    Inspection inspection = inspectContents(path, *contents);
    // A lock being written this very moment is empty for a few microseconds;
    // one left empty by a power cut is older.
    const qint64 age = qAbs(QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()));
    if (inspection.finding == STALE && age < 1000) {
        QThread::msleep(100);
        contents = readRegularFile(path);
        if (contents)
            inspection = inspectContents(path, *contents);
    }
    return inspection;
}

bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

UpgradeLock::Problem problemOf(const QString &path, QLockFile::LockError error)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return UpgradeLock::FOLDER_MISSING;
    if (error == QLockFile::PermissionError || !folder.isWritable())
        return UpgradeLock::PERMISSION_DENIED;
    return UpgradeLock::OTHER_ERROR;
}

} // namespace

struct UpgradeLock::Attempt
{
    Outcome outcome = CANNOT_LOCK;
    qint64 pid = 0;
    QString host;
    Problem problem = NO_PROBLEM;
};

UpgradeLock::UpgradeLock(const QString &dataDir)
    : m_dataDir(dataDir)
{}

UpgradeLock::UpgradeLock(const QString &dataDir, const QString &fallbackDir)
    : m_dataDir(dataDir)
    , m_fallbackDir(fallbackDir)
{}

UpgradeLock::~UpgradeLock()
{
    unlock();
}

bool UpgradeLock::isLocked() const
{
    return m_lock != nullptr;
}

void UpgradeLock::unlock()
{
    if (!m_lock)
        return;
    {
        QMutexLocker locker(&heldHereMutex);
        heldHere.remove(key(m_held.path));
    }
    m_lock.reset();
}

UpgradeLock::Result UpgradeLock::tryLock()
{
    if (isLocked())
        return m_held;

    Result result;
    result.path = QDir(m_dataDir).filePath(fileName());
    const Attempt inData = lockIn(result.path);
    result.problem = inData.problem;
    Attempt attempt = inData;
    // Looked up only when needed: the lookup makes the folder when missing.
    const QString fallbackDir = inData.outcome != CANNOT_LOCK ? QString()
                                : m_fallbackDir               ? *m_fallbackDir
                                                              : QStandardPaths::writableLocation(
                                                    QStandardPaths::RuntimeLocation);
    if (!fallbackDir.isEmpty() && QDir().mkpath(fallbackDir)) {
        const QString fallback = QDir(fallbackDir)
                                     .filePath(QCoreApplication::applicationName()
                                               + QLatin1Char('-') + fileName());
        attempt = lockIn(fallback);
        if (attempt.outcome != CANNOT_LOCK)
            result.path = fallback;
    }
    result.outcome = attempt.outcome;
    result.pid = attempt.pid;
    result.host = attempt.host;
    if (result.outcome == ACQUIRED) {
        m_held = result;
        QMutexLocker locker(&heldHereMutex);
        heldHere.insert(key(result.path));
    }
    return result;
}

UpgradeLock::Attempt UpgradeLock::lockIn(const QString &path)
{
    // Another installer may take over the same stale lock at the same time;
    // whoever creates the new file first holds it, and the other looks again.
    for (int round = 0; round < 3; ++round) {
        const Inspection found = inspect(path);
        switch (found.finding) {
        case OTHER_HOST:
            return {HELD_ELSEWHERE, 0, found.host, NO_PROBLEM};
        case OWN_LIVE_LOCK:
            return {HELD_HERE, QCoreApplication::applicationPid(), {}, NO_PROBLEM};
        case STALE:
            qWarning().nospace() << "The upgrade lock " << path << " is stale ("
                                 << qUtf8Printable(found.why) << "); it is taken over.";
            if (!removeEntry(path))
                return {CANNOT_LOCK, 0, {}, problemOf(path, QLockFile::UnknownError)};
            break;
        case ABSENT:
        case CANDIDATE:
            break;
        }

        auto lock = std::make_unique<QLockFile>(path);
        // Its age never makes a lock stale, however long an upload takes.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return {ACQUIRED, 0, {}, NO_PROBLEM};
        }
        if (lock->error() != QLockFile::LockFailedError)
            return {CANNOT_LOCK, 0, {}, problemOf(path, lock->error())};
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock->getLockInfo(&pid, &host, &application) && pid > 0
            && pid != QCoreApplication::applicationPid())
            return {HELD_HERE, pid, {}, NO_PROBLEM};
    }
    return {CANNOT_LOCK, 0, {}, OTHER_ERROR};
}
