#include "LogCapture.h"
#include "UpgradeLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A lock as QLockFile writes it, naming the process's own program, so that
// QLockFile alone would take the process for the lock's live holder.
QByteArray lockOf(qint64 pid, const QString &host, const QByteArray &boot = QByteArray())
{
    const QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)))
                                .fileName();
    return QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host.toUtf8() + "\n"
           + QSysInfo::machineUniqueId() + "\n" + boot + "\n";
}

qint64 endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    ended.waitForFinished();
    return ended.readAllStandardOutput().trimmed().toLongLong();
}

// The probe's line: outcome, problem, pid, host, path.
QStringList probeLine(QProcess &probe)
{
    if (!probe.canReadLine() && !probe.waitForReadyRead(10000))
        return {};
    return QString::fromUtf8(probe.readLine()).trimmed().split(QLatin1Char(' '));
}

} // namespace

class TestUpgradeLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void liveInstallerHoldsIt();
    void lockFromAnotherHost();
    void unwritableDataDirectory_data();
    void unwritableDataDirectory();

private:
    QString lockPath() const { return m_data->filePath(UpgradeLock::fileName()); }

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_fallback;
};

void TestUpgradeLock::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
}

void TestUpgradeLock::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    m_fallback = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid() && m_fallback->isValid());
}

void TestUpgradeLock::staleLockIsTakenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty (power cut while written)") << "empty";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("process 0") << "zero";
    QTest::newRow("this very process") << "own";
    QTest::newRow("written before the last boot") << "reboot";
    QTest::newRow("process has ended") << "ended";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero-link";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("directory") << "directory";
}

// Each of these used to refuse every upgrade for good, or freeze the window.
void TestUpgradeLock::staleLockIsTakenOver()
{
    QFETCH(QString, kind);
    const QString path = lockPath();
    const QString host = QSysInfo::machineHostName();
    const QByteArray name = QFile::encodeName(path);
    if (kind == "empty")
        QVERIFY(writeFile(path, {}));
    else if (kind == "garbage")
        QVERIFY(writeFile(path, "\x01\xff not a lock\n\n"));
    else if (kind == "zero")
        QVERIFY(writeFile(path, lockOf(0, host)));
    else if (kind == "own")
        QVERIFY(writeFile(path, lockOf(QCoreApplication::applicationPid(), host)));
    else if (kind == "reboot")
        QVERIFY(writeFile(path, lockOf(::getppid(), host, "an-earlier-boot")));
    else if (kind == "ended")
        QVERIFY(writeFile(path, lockOf(endedProcess(), host)));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == "zero-link")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "dangling")
        QVERIFY(QFile::link(m_data->filePath("nowhere"), path));
    else if (kind == "directory")
        QVERIFY(QDir(path).mkpath(QStringLiteral("inside")));
    // The old lock was written well before.
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
    }

    LogCapture log;
    UpgradeLock lock(m_data->path(), m_fallback->path());
    const UpgradeLock::Result result = lock.tryLock();
    QCOMPARE(result.outcome, UpgradeLock::ACQUIRED);
    QCOMPARE(result.path, path);
    QCOMPARE(result.problem, UpgradeLock::NO_PROBLEM);
    const QFileInfo held(path);
    QVERIFY(held.isFile() && !held.isSymLink());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    if (kind != "ended")
        QCOMPARE(log.startingWith(QStringLiteral("The upgrade lock ")).size(), 1);

    lock.unlock();
    QVERIFY(!QFileInfo::exists(path));
}

void TestUpgradeLock::liveInstallerHoldsIt()
{
    QProcess other;
    other.start(QStringLiteral(PROBE_PATH), {m_data->path(), m_fallback->path(), "hold"});
    const QStringList line = probeLine(other);
    QCOMPARE(line.value(0).toInt(), int(UpgradeLock::ACQUIRED));

    UpgradeLock lock(m_data->path(), m_fallback->path());
    UpgradeLock::Result result = lock.tryLock();
    QCOMPARE(result.outcome, UpgradeLock::HELD_HERE);
    QCOMPARE(result.pid, other.processId());
    QVERIFY(!lock.isLocked());

    other.closeWriteChannel();
    QVERIFY(other.waitForFinished());
    result = lock.tryLock();
    QCOMPARE(result.outcome, UpgradeLock::ACQUIRED);

    // A second holder in this same process is live too.
    UpgradeLock second(m_data->path(), m_fallback->path());
    result = second.tryLock();
    QCOMPARE(result.outcome, UpgradeLock::HELD_HERE);
    QCOMPARE(result.pid, QCoreApplication::applicationPid());
    QVERIFY(lock.isLocked());
}

// Only that computer can tell whether its installer still runs, so the lock
// stays; the result names the host for the user.
void TestUpgradeLock::lockFromAnotherHost()
{
    const QByteArray contents = lockOf(QCoreApplication::applicationPid(), "workshop-pc-7");
    QVERIFY(writeFile(lockPath(), contents));
    UpgradeLock lock(m_data->path(), m_fallback->path());
    const UpgradeLock::Result result = lock.tryLock();
    QCOMPARE(result.outcome, UpgradeLock::HELD_ELSEWHERE);
    QCOMPARE(result.host, QStringLiteral("workshop-pc-7"));
    QCOMPARE(result.path, lockPath());
    QFile file(lockPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
}

void TestUpgradeLock::unwritableDataDirectory_data()
{
    QTest::addColumn<bool>("fallbackWritable");
    QTest::addColumn<int>("outcome");
    QTest::newRow("fallback folder") << true << int(UpgradeLock::ACQUIRED);
    QTest::newRow("no place at all") << false << int(UpgradeLock::CANNOT_LOCK);
}

// After one run with sudo the data directory is root's. Root writes anyway,
// so as root the probe runs as nobody.
void TestUpgradeLock::unwritableDataDirectory()
{
    QFETCH(bool, fallbackWritable);
    QFETCH(int, outcome);
    const bool root = ::geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (root && setpriv.isEmpty())
        QSKIP("running as root needs setpriv to lock as another user");

    const QString data = m_data->filePath("data");
    const QString fallback = m_fallback->filePath("runtime");
    QVERIFY(QDir().mkpath(data) && QDir().mkpath(fallback));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                      | QFile::ExeOther;
    for (const QString &dir : {m_data->path(), m_fallback->path()})
        QVERIFY(QFile::setPermissions(dir, open));
    QVERIFY(QFile::setPermissions(data, open & ~QFile::WriteOwner));
    if (!root || !fallbackWritable) {
        QVERIFY(
            QFile::setPermissions(fallback, fallbackWritable ? open : open & ~QFile::WriteOwner));
    } else {
        QCOMPARE(::chown(QFile::encodeName(fallback).constData(), 65534, 65534), 0);
    }

    QProcess probe;
    if (root) {
        probe.start(setpriv,
                    {"--reuid=65534", "--regid=65534", "--clear-groups", PROBE_PATH, data, fallback});
    } else {
        probe.start(QStringLiteral(PROBE_PATH), {data, fallback});
    }
    QVERIFY(probe.waitForFinished());
    QCOMPARE(probe.exitCode(), 0);
    const QStringList line = probeLine(probe);
    QCOMPARE(line.value(0).toInt(), outcome);
    QCOMPARE(line.value(1).toInt(), int(UpgradeLock::PERMISSION_DENIED));
    const QString expectedPath = fallbackWritable
                                     ? QDir(fallback).filePath("VovezuvIzodedaro-upgrade.lock")
                                     : QDir(data).filePath("upgrade.lock");
    QCOMPARE(line.value(4), expectedPath);
    QVERIFY(QDir(data).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

QTEST_GUILESS_MAIN(TestUpgradeLock)
#include "tst_upgradelock.moc"
