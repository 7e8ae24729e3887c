#include "MessageHandler.h"

#include "Common.h"

#include <QFile>
#include <QMutex>

#include <atomic>
#include <cstdio>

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

    const QString record = formatLogRecord(type, context, msg, QDateTime::currentDateTime());
    if (logToStderr)
        writeStderr(record.toUtf8());

    // One write in append mode: the system puts each record whole at the end
    // of the file, even when another installer logs to it at the same time.
    QFile file(vtinst::appDataDir().filePath(QStringLiteral("run.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        writeStderr("Couldn't open file for logging.\n");
        return;
    }
    file.write(record.toUtf8());
    file.close();
}
