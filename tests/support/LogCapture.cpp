#include "LogCapture.h"

#include <QStringList>

namespace {

QList<LogCapture::Message> captured;
QtMessageHandler previous = nullptr;

} // namespace

LogCapture::LogCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    captured.append({type, msg});
    if (previous)
        previous(type, context, msg);
}

QList<LogCapture::Message> LogCapture::messages() const
{
    return captured;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Message &message : captured)
        result.append(message.text);
    return result;
}

QStringList LogCapture::startingWith(const QString &prefix) const
{
    QStringList result;
    for (const Message &message : captured) {
        if (message.text.startsWith(prefix))
            result.append(message.text);
    }
    return result;
}

void LogCapture::clear()
{
    captured.clear();
}
