#include "BoardSim.h"
#include "FailureCause.h"
#include "FlashLayout.h"
#include "SimBoards.h"
#include "TestFiles.h"
#include "UpgradeLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// The program's command line, run as the user runs it: a child process with
// no display at all, against simulated boards and the real esptool.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void refusesWhileAnotherInstallerWrites();
    void writesBoards_data();
    void writesBoards();
    void interruptStopsTheWrites();

private:
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // The program's environment: a home folder of its own, these simulated
    // boards, and no display.
    QProcessEnvironment environment(const QStringList &boards) const;
    // Runs the program to its end.
    Run run(const QStringList &arguments, const QStringList &boards = {});
    QString dataDir() const;

    QTemporaryDir m_home;
};

QProcessEnvironment TestCommandLine::environment(const QStringList &boards) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("HOME", m_home.path());
    environment.remove("VTINST_SIMULATED_BOARDS_FILE");
    if (boards.isEmpty())
        environment.remove("VTINST_SIMULATED_BOARD");
    else
        environment.insert("VTINST_SIMULATED_BOARD", boards.join(','));
    return environment;
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments, const QStringList &boards)
{
    QProcess process;
    process.setProcessEnvironment(environment(boards));
    process.start(QStringLiteral(VTINST_INSTALLER_PATH), arguments);
    Run result;
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString TestCommandLine::dataDir() const
{
    return m_home.filePath(".local/share/VovezuvIzodedaro");
}

void TestCommandLine::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("boards");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    const QStringList two{"socket://127.0.0.1:1", "socket://127.0.0.1:2"};
    QTest::newRow("help") << QStringList{"--help"} << QStringList() << 0 << "--write";
    QTest::newRow("version") << QStringList{"--version"} << QStringList() << 0 << "vantor-installer";
    QTest::newRow("list, two boards")
        << QStringList{"--list"} << two << 0
        << "socket://127.0.0.1:2\tsocket://127.0.0.1:2\tsocket://127.0.0.1:2\n";
    QTest::newRow("list, no board") << QStringList{"--list"} << QStringList() << 2 << "";
    QTest::newRow("unknown option") << QStringList{"--wirte"} << two << 2 << "";
    QTest::newRow("neither list nor write") << QStringList{"--board", "tilsor"} << two << 2 << "";
    QTest::newRow("board and file")
        << QStringList{"--write", "--board", "tilsor", "--file", "tilsor.bin"} << two << 2 << "";
    QTest::newRow("unknown board")
        << QStringList{"--write", "--board", "tarnel2"} << two << 2 << "";
    QTest::newRow("not an image")
        << QStringList{"--write", "--file", QStringLiteral(VTINST_INSTALLER_PATH)} << two << 2
        << "";
    QTest::newRow("no board") << QStringList{"--write"} << QStringList() << 2 << "";
    QTest::newRow("named port not found")
        << QStringList{"--write", "--port", "socket://127.0.0.1:3"} << two << 2 << "";
}

void TestCommandLine::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, boards);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run result = run(arguments, boards);
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.out + result.err));
    QVERIFY2(result.out.contains(output), qPrintable(result.out));
    if (exitCode == 2) {
        // One line telling why, and nothing written.
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY(result.out.isEmpty());
    }
}

void TestCommandLine::refusesWhileAnotherInstallerWrites()
{
    QVERIFY(QDir().mkpath(dataDir()));
    UpgradeLock lock(dataDir(), QString());
    QCOMPARE(lock.tryLock().outcome, UpgradeLock::ACQUIRED);
    const Run result = run({"--write"}, {"socket://127.0.0.1:1"});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.err, QStringLiteral("Another installer is running. Close it, then try again.\n"));
}

void TestCommandLine::writesBoards_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("faulted");
    QTest::addColumn<QList<int>>("named");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("all verified") << 2 << -1 << QList<int>() << 0;
    QTest::newRow("one of three faulted") << 3 << 1 << QList<int>() << 1;
    QTest::newRow("only the named port") << 2 << -1 << QList<int>{1} << 0;
}

void TestCommandLine::writesBoards()
{
    QFETCH(int, count);
    QFETCH(int, faulted);
    QFETCH(QList<int>, named);
    QFETCH(int, exitCode);
    SimBoards boards;
    QVERIFY(boards.start(count, faulted, {"--fault-no-sync"}));
    QStringList arguments{"--write", "--board", "tilsor"};
    for (int i : std::as_const(named))
        arguments << "--port" << boards.urls().at(i);
    const Run result = run(arguments, boards.urls());
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.out + result.err));

    const QByteArray tilsor = FlashLayout::readImage("tilsor.bin");
    const QByteArray tarnel = FlashLayout::readImage("VantorApp.ino.bin");
    QVERIFY(tilsor != tarnel);
    QVERIFY(!tilsor.isEmpty());
    const QString sha = QString::fromLatin1(
        QCryptographicHash::hash(tilsor, QCryptographicHash::Sha256).toHex());
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    const QStringList records = QDir(dataDir()).entryList({"record-command-line-*.csv"},
                                                          QDir::Files,
                                                          QDir::Time);
    QVERIFY(!records.isEmpty());
    const QString record = QString::fromUtf8(readFile(QDir(dataDir()).filePath(records.first())));
    for (int i = 0; i < count; ++i) {
        const QString url = boards.urls().at(i);
        const bool written = named.isEmpty() || named.contains(i);
        if (!written) {
            QVERIFY(!result.out.contains(url));
            QVERIFY(readFile(boards.flashFile(i)).mid(FlashLayout::appOffset, tilsor.size())
                    != tilsor);
            continue;
        }
        if (i == faulted) {
            // The faulted board is named with a cause and what to do.
            const QRegularExpression failed("^" + QRegularExpression::escape(url)
                                            + ": failed: [^;]+; \\S.*$",
                                            QRegularExpression::MultilineOption);
            QVERIFY2(failed.match(result.out).hasMatch(), qPrintable(result.out));
            QVERIFY(result.out.contains(QStringLiteral("The robot did not answer. Unplug it, plug it in "
                                                      "again with a data cable, then write it again.")));
            continue;
        }
        QVERIFY2(lines.contains(url + ": verified"), qPrintable(result.out));
        QVERIFY2(boards.sim(i).waitForExit(), boards.sim(i).log().constData());
        const QByteArray flash = readFile(boards.flashFile(i));
        QCOMPARE(flash.mid(FlashLayout::appOffset, tilsor.size()), tilsor);
        // Progress, a line per tenth at most, rising to 100 %.
        QList<int> progress;
        for (const QString &line : lines) {
            if (line.startsWith(url + ": ") && line.endsWith('%'))
                progress.append(line.mid(url.size() + 2).chopped(1).toInt());
        }
        QVERIFY2(!progress.isEmpty() && progress.last() == 100, qPrintable(result.out));
        for (int k = 1; k < progress.size(); ++k)
            QVERIFY(progress[k] > progress[k - 1] && progress[k] % 10 == 0);
        // A simulated board's location stands for its USB path and serial.
        QVERIFY2(record.contains(url + "," + url + "," + url + "," + SimBoards::macOf(i)
                                 + ",tilsor.bin," + sha
                                 + ",verified,,"),
                 qPrintable(record));
    }
}

void TestCommandLine::interruptStopsTheWrites()
{
    SimBoards boards;
    // Paced like a real link, so that the writes are under way when Ctrl+C comes.
    QVERIFY(boards.start(2, -1, {"--throttle"}));
    QProcess process;
    process.setProcessEnvironment(environment(boards.urls()));
    process.start(QStringLiteral(VTINST_INSTALLER_PATH), {"--write"});
    QByteArray out;
    QVERIFY(QTest::qWaitFor(
        [&] {
            out += process.readAllStandardOutput();
            return out.contains("0%\n");
        },
        60000));
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(30000));
    out += process.readAllStandardOutput();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    for (const QString &url : boards.urls())
        QVERIFY2(out.contains((url + ": failed: The write was stopped.; ").toUtf8()),
                 out.constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
