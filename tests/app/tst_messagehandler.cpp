#include "Common.h"
#include "MessageHandler.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime fixedTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6));

// Sends this process's stderr to a file while it lives.
class StderrCapture
{
public:
    explicit StderrCapture(const QString &path)
    {
        std::fflush(stderr);
        m_saved = dup(2);
        FILE *file = std::fopen(QFile::encodeName(path).constData(), "w");
        dup2(fileno(file), 2);
        std::fclose(file);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
    }

private:
    int m_saved;
};

} // namespace

class TestMessageHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void record_data();
    void record();
    void appendsToExistingLog();
    void unwritableLogStillReachesStderr_data();
    void unwritableLogStillReachesStderr();
    void concurrentProcessesWriteWholeRecords();
    void notRegularLogGoesToStderrOnly_data();
    void notRegularLogGoesToStderrOnly();
    void failedWriteIsReportedOnce();

private:
    // Runs logwriter for count records; its standard error.
    QByteArray runLogWriter(int count);

    QTemporaryDir m_home;
    QString m_logPath;
};

void TestMessageHandler::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    m_logPath = vtinst::appDataDir().filePath(QStringLiteral("run.log"));
}

void TestMessageHandler::init()
{
    QDir dataDir = vtinst::appDataDir();
    dataDir.removeRecursively();
    QVERIFY(dataDir.mkpath(QStringLiteral(".")));
}

void TestMessageHandler::record_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString time = QStringLiteral("2026-01-02 03:04:05.006");
    const QString pad20(20, QLatin1Char(' '));
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("src/App.cc") << 120
                          << "Logging has been set up."
                          << "[ INFO] " + time + " " + pad20
                                 + "src/App.cc:120\tLogging has been set up.\n";
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("src/App.cc") << 7 << "m"
                           << "[DEBUG] " + time + " " + pad20 + "src/App.cc:7\tm\n";
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("src/App.cc") << 7 << "m"
                             << "[ WARN] " + time + " " + pad20 + "src/App.cc:7\tm\n";
    QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("src/App.cc") << 7 << "m"
                              << "[ERROR] " + time + " " + pad20 + "src/App.cc:7\tm\n";
    QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("src/App.cc") << 7 << "m"
                           << "[FATAL] " + time + " " + pad20 + "src/App.cc:7\tm\n";
    QTest::newRow("unknown level") << 42 << QByteArray("src/App.cc") << 7 << "m"
                                   << "[ NONE] " + time + " " + pad20 + "src/App.cc:7\tm\n";
    QTest::newRow("placeholders in message")
        << int(QtInfoMsg) << QByteArray("src/App.cc") << 7 << "100% %1 %5 done"
        << "[ INFO] " + time + " " + pad20 + "src/App.cc:7\t100% %1 %5 done\n";
    QTest::newRow("multi-line message")
        << int(QtInfoMsg) << QByteArray("src/App.cc") << 7 << "first\n        second"
        << "[ INFO] " + time + " " + pad20 + "src/App.cc:7\tfirst\n        second\n";
    QTest::newRow("no context") << int(QtWarningMsg) << QByteArray() << 0 << "from Qt"
                                << "[ WARN] " + time + " " + QString(30, QLatin1Char(' '))
                                       + ":0\tfrom Qt\n";
    const QByteArray longPath("src/installer/a/very/long/path/Installer.cpp");
    QTest::newRow("long path written whole")
        << int(QtInfoMsg) << longPath << 3 << "m"
        << "[ INFO] " + time + " " + QString::fromLatin1(longPath) + ":3\tm\n";
}

void TestMessageHandler::record()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    const QMessageLogContext context(file.isNull() ? nullptr : file.constData(),
                                     line,
                                     "void f()",
                                     "default");
    QCOMPARE(formatLogRecord(QtMsgType(type), context, message, fixedTime), expected);
}

void TestMessageHandler::appendsToExistingLog()
{
    // What an earlier run left behind stays in front of this run's records.
    QFile previous(m_logPath);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("[ INFO] earlier run\n");
    previous.close();

    const QMessageLogContext context("src/x.cpp", 1, "void f()", "default");
    {
        StderrCapture capture(m_home.filePath(QStringLiteral("stderr.txt")));
        messageHandler(QtInfoMsg, context, QStringLiteral("first \u2013 %1"));
        messageHandler(QtCriticalMsg, context, QStringLiteral("second"));
    }

    const QList<QByteArray> lines = readFile(m_logPath).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QByteArray("[ INFO] earlier run"));
    QVERIFY(lines[1].startsWith("[ INFO] "));
    QVERIFY(lines[1].endsWith("src/x.cpp:1\tfirst \xe2\x80\x93 %1"));
    QVERIFY(lines[2].startsWith("[ERROR] "));
    QVERIFY(lines[2].endsWith("\tsecond"));
    QCOMPARE(lines[3], QByteArray());
    QCOMPARE(readFile(m_home.filePath(QStringLiteral("stderr.txt"))), readFile(m_logPath).mid(20));
}

void TestMessageHandler::unwritableLogStillReachesStderr_data()
{
    QTest::addColumn<bool>("removeDirectory");
    // A directory in the log file's place cannot be opened, not even by root.
    QTest::newRow("log file cannot be opened") << false;
    QTest::newRow("data directory gone") << true;
}

void TestMessageHandler::unwritableLogStillReachesStderr()
{
    QFETCH(bool, removeDirectory);
    if (removeDirectory)
        QVERIFY(vtinst::appDataDir().removeRecursively());
    else
        QVERIFY(QDir().mkpath(m_logPath));

    const QString stderrPath = m_home.filePath(QStringLiteral("stderr.txt"));
    const QMessageLogContext context("src/x.cpp", 9, "void f()", "default");
    {
        StderrCapture capture(stderrPath);
        messageHandler(QtWarningMsg, context, QStringLiteral("one"));
        messageHandler(QtWarningMsg, context, QStringLiteral("two"));
    }

    const QByteArray err = readFile(stderrPath);
    const QList<QByteArray> lines = err.split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].endsWith("src/x.cpp:9\tone"));
    QCOMPARE(lines[1], QByteArray("Couldn't open file for logging."));
    QVERIFY(lines[2].endsWith("src/x.cpp:9\ttwo"));
    QCOMPARE(lines[3], QByteArray("Couldn't open file for logging."));
}

void TestMessageHandler::concurrentProcessesWriteWholeRecords()
{
    // Two installers with the same data directory log at the same time.
    const int count = 500;
    QProcess first;
    QProcess second;
    for (QProcess *process : {&first, &second}) {
        process->setStandardErrorFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
    }
    first.start(QStringLiteral(LOGWRITER_PATH), {QStringLiteral("A"), QString::number(count)});
    second.start(QStringLiteral(LOGWRITER_PATH), {QStringLiteral("B"), QString::number(count)});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    static const QRegularExpression record(QStringLiteral(
        "^\\[ INFO\\] \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} +\\S+:\\d+\\t"
        "([AB]) (\\d+) x{20000}$"));
    QSet<QString> seen;
    const QList<QByteArray> lines = readFile(m_logPath).split('\n');
    QCOMPARE(lines.last(), QByteArray());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = record.match(QString::fromUtf8(lines.at(i)));
        QVERIFY2(match.hasMatch(), lines.at(i).left(120).constData());
        seen.insert(match.captured(1) + match.captured(2));
    }
    QCOMPARE(lines.size() - 1, 2 * count);
    QCOMPARE(seen.size(), 2 * count);
}

QByteArray TestMessageHandler::runLogWriter(int count)
{
    QProcess writer;
    writer.start(QStringLiteral(LOGWRITER_PATH), {QStringLiteral("A"), QString::number(count)});
    if (!writer.waitForFinished(20000) || writer.exitCode() != 0)
        return "logwriter failed";
    return writer.readAllStandardError();
}

void TestMessageHandler::notRegularLogGoesToStderrOnly_data()
{
    QTest::addColumn<QString>("kind");
    // A FIFO stopped the program from starting; a link was written through.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("FIFO with a reader") << "read fifo";
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("link to /dev/null") << "device link";
}

void TestMessageHandler::notRegularLogGoesToStderrOnly()
{
    QFETCH(QString, kind);
    const QByteArray log = QFile::encodeName(m_logPath);
    const QString outside = m_home.filePath(QStringLiteral("elsewhere.txt"));
    int reader = -1;
    if (kind.endsWith("fifo")) {
        QCOMPARE(::mkfifo(log.constData(), 0600), 0);
        if (kind == "read fifo")
            reader = ::open(log.constData(), O_RDONLY | O_NONBLOCK);
    } else if (kind == "link") {
        QVERIFY(writeFile(outside, "not a log\n"));
        QVERIFY(QFile::link(outside, m_logPath));
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), m_logPath));
    }
    const auto closeReader = qScopeGuard([reader] {
        if (reader >= 0)
            ::close(reader);
    });

    const QByteArray err = runLogWriter(3);
    QCOMPARE(err.count("\tA "), 3);
    const QByteArray warning = "The log file " + log
                               + " is not a regular file; records go to standard error only.";
    QCOMPARE(err.count(warning), 1);
    QVERIFY(!err.contains("Couldn't open file for logging."));
    if (kind == "link")
        QCOMPARE(readFile(outside), QByteArray("not a log\n"));
    if (reader >= 0) {
        char byte;
        // Nothing reached the reader: end of file, or nothing to read yet.
        QVERIFY(::read(reader, &byte, 1) <= 0);
    }
}

// A full disk, by the file size limit: the records stay on standard error,
// and the failure is said once.
void TestMessageHandler::failedWriteIsReportedOnce()
{
    const QByteArray before(1000, 'o');
    QVERIFY(writeFile(m_logPath, before));
    rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = rlim_t(before.size());
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The writer inherits the limit and the ignored signal.
    QProcess writer;
    writer.start(QStringLiteral(LOGWRITER_PATH), {QStringLiteral("A"), QStringLiteral("3")});
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(writer.waitForFinished(20000));
    QCOMPARE(writer.exitCode(), 0);

    const QByteArray err = writer.readAllStandardError();
    QCOMPARE(err.count("\tA "), 3);
    QCOMPARE(err.count("Couldn't write to the log file: File too large. Later records may be "
                       "missing from it."),
             1);
    QCOMPARE(readFile(m_logPath), before);
}

QTEST_GUILESS_MAIN(TestMessageHandler)
#include "tst_messagehandler.moc"
