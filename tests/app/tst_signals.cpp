#include "TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

// The installer, a real child process, writing with a fake esptool that
// never ends, is sent a signal in the middle of the write.
class TestSignals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void endsLikeClosingTheWindow_data();
    void endsLikeClosingTheWindow();
    void toolDiesWithKilledInstaller();

private:
    // Starts the installer and waits until its tool writes; returns the tool's process id.
    pid_t startWriting(QProcess &installer);
    static bool processIsGone(pid_t pid);

    std::unique_ptr<QTemporaryDir> m_home;
    QDir m_dataDir;
};

void TestSignals::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_dataDir = QDir(m_home->filePath(".local/share/VovezuvIzodedaro"));
    QVERIFY(m_dataDir.mkpath("."));
    // The data directory's own esptool is the one the installer runs. It
    // ignores SIGTERM, as a tool busy writing may, and prints nothing while
    // it writes, so no broken pipe ends it either.
    const QString tool = m_dataDir.filePath("esptool");
    QVERIFY(writeFile(tool,
                      "#!/bin/sh\n"
                      "trap '' TERM HUP INT PIPE\n"
                      "echo 'Writing at 0x00010000... (1 %)'\n"
                      "echo $$ > tool.pid\n"
                      "while :; do /bin/sleep 0.1; done\n"));
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

pid_t TestSignals::startWriting(QProcess &installer)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_home->path());
    env.remove("XDG_DATA_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VTINST_SERVER_URL", "http://127.0.0.1:1/api/v2/installer");
    env.insert("VTINST_SIMULATED_BOARD", "socket://127.0.0.1:1");
    installer.setProcessEnvironment(env);
    installer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    installer.start(QStringLiteral(UPGRADING_APP_PATH), QStringList());
    if (!installer.waitForStarted())
        return 0;
    const QString pidFile = m_dataDir.filePath("tool.pid");
    if (!QTest::qWaitFor([&] { return readFile(pidFile).trimmed().toInt() > 0; }, 20000))
        return 0;
    return readFile(pidFile).trimmed().toInt();
}

bool TestSignals::processIsGone(pid_t pid)
{
    // An orphan that has ended stays a zombie where nobody reaps orphans.
    const auto gone = [pid] {
        if (::kill(pid, 0) == -1 && errno == ESRCH)
            return true;
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
    };
    return QTest::qWaitFor(gone, 3000);
}

void TestSignals::endsLikeClosingTheWindow_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
    QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
}

// The installer logs why it ends, ends the tool as at a closed window, and
// exits normally.
void TestSignals::endsLikeClosingTheWindow()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, name);

    QProcess installer;
    const pid_t tool = startWriting(installer);
    QVERIFY(tool > 0);
    QCOMPARE(::kill(pid_t(installer.processId()), signalNumber), 0);
    QVERIFY(installer.waitForFinished(10000));
    QCOMPARE(installer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(installer.exitCode(), 0);
    QVERIFY(processIsGone(tool));

    const QByteArray log = readFile(m_dataDir.filePath("run.log"));
    const qsizetype received = log.indexOf("The installer received " + name.toLatin1()
                                           + "; it closes as when its window is closed.");
    const qsizetype ended = log.indexOf(
        "A running firmware write was ended: the program is closing.");
    QVERIFY2(received >= 0 && ended > received, log.right(2000).constData());
}

// Even killed without a chance to end it, the installer takes its tool along.
void TestSignals::toolDiesWithKilledInstaller()
{
#ifndef Q_OS_LINUX
    QSKIP("the parent's death signal is Linux's");
#endif
    QProcess installer;
    const pid_t tool = startWriting(installer);
    QVERIFY(tool > 0);
    // No orphan outlives a failed test.
    const auto killTool = qScopeGuard([tool] { ::kill(tool, SIGKILL); });
    installer.kill();
    QVERIFY(installer.waitForFinished(5000));
    QVERIFY(processIsGone(tool));
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
