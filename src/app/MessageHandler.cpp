#include "MessageHandler.h"

#include "Common.h"

#include <QFile>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("DEBUG");
    case QtInfoMsg:
        return QStringLiteral("INFO");
    case QtWarningMsg:
        return QStringLiteral("WARN");
    case QtCriticalMsg:
        return QStringLiteral("ERROR");
    case QtFatalMsg:
        return QStringLiteral("FATAL");
    }
    return QStringLiteral("NONE");
}

void writeStderr(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Said once per run, not after every record.
void warnOnce(bool *said, const QByteArray &warning)
{
    if (*said)
        return;
    *said = true;
    writeStderr(warning);
}

// One write in append mode: the system puts each record whole at the end of
// the file, even when another installer logs to it at the same time. A
// link, a FIFO or a device in the file's place is neither followed nor
// waited for: records then go to standard error only.
void appendToLog(const QByteArray &record)
{
    static bool notRegularSaid = false;
    static bool writeFailureSaid = false;
    const QString path = vtinst::appDataDir().filePath(QStringLiteral("run.log"));
    const QByteArray notRegular = "The log file " + QFile::encodeName(path)
                                  + " is not a regular file; records go to standard error only.\n";
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0644);
    if (fd < 0) {
        // A link (ELOOP) or a FIFO without a reader (ENXIO).
        if (errno == ELOOP || errno == ENXIO)
            warnOnce(&notRegularSaid, notRegular);
        else
            writeStderr("Couldn't open file for logging.\n");
        return;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        warnOnce(&notRegularSaid, notRegular);
        return;
    }
    ssize_t written;
    do {
        written = ::write(fd, record.constData(), size_t(record.size()));
    } while (written < 0 && errno == EINTR);
    const QString error = written < 0 ? qt_error_string(errno)
                                      : QStringLiteral("only part of a record was written");
    ::close(fd);
    if (written != record.size()) {
        warnOnce(&writeFailureSaid,
                 "Couldn't write to the log file: " + error.toUtf8()
                     + ". Later records may be missing from it.\n");
    }
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        writeStderr("Couldn't open file for logging.\n");
        return;
    }
    if (file.write(record) != record.size()) {
        warnOnce(&writeFailureSaid,
                 "Couldn't write to the log file: " + file.errorString().toUtf8()
                     + ". Later records may be missing from it.\n");
    }
#endif
}

std::atomic<bool> logToStderr{true};

} // namespace

void setLogToStderr(bool on)
{
    logToStderr = on;
}

QString formatLogRecord(QtMsgType type,
                        const QMessageLogContext &context,
                        const QString &msg,
                        const QDateTime &time)
{
    // The message goes in last, so percent signs in it are written as they are.
    return QStringLiteral("[%1] %2 %3:%4\t%5\n")
        .arg(levelWord(type), 5)
        .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
        .arg(QString::fromUtf8(context.file), 30)
        .arg(context.line)
        .arg(msg);
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    // Qt's own worker threads may log too; one record at a time keeps the
    // file readable.
    static QMutex mutex;
    const QMutexLocker locker(&mutex);

    const QByteArray record = formatLogRecord(type, context, msg, QDateTime::currentDateTime())
                                  .toUtf8();
    if (logToStderr)
        writeStderr(record);
    appendToLog(record);
}
