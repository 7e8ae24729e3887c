#include "LogCapture.h"

namespace {

// Guards which capture is installed; messages may come from any thread.
QMutex &installMutex()
{
    static QMutex mutex;
    return mutex;
}

LogCapture *&current()
{
    static LogCapture *capture = nullptr;
    return capture;
}

} // namespace

LogCapture::LogCapture(PassOn passOn)
    : m_passOn(passOn)
{
    const QMutexLocker locker(&installMutex());
    m_outer = current();
    current() = this;
    m_previous = m_outer ? m_outer->m_previous : qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    const QMutexLocker locker(&installMutex());
    current() = m_outer;
    if (!m_outer)
        qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    QtMessageHandler previous = nullptr;
    bool passOn = true;
    {
        const QMutexLocker locker(&installMutex());
        LogCapture *capture = current();
        if (capture) {
            const QMutexLocker messagesLocker(&capture->m_mutex);
            capture->m_messages.append({type, msg});
            previous = capture->m_previous;
            passOn = capture->m_passOn == PassOnAll || (type != QtDebugMsg && type != QtInfoMsg);
        }
    }
    // Outside the lock: the previous handler may log in turn.
    if (previous && passOn)
        previous(type, context, msg);
}

QList<LogCapture::Message> LogCapture::messages() const
{
    const QMutexLocker locker(&m_mutex);
    return m_messages;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Message &message : messages())
        result.append(message.text);
    return result;
}

QStringList LogCapture::startingWith(const QString &prefix) const
{
    QStringList result;
    for (const Message &message : messages()) {
        if (message.text.startsWith(prefix))
            result.append(message.text);
    }
    return result;
}

QStringList LogCapture::warnings() const
{
    QStringList result;
    for (const Message &message : messages()) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg)
            result.append(message.text);
    }
    return result;
}

void LogCapture::clear()
{
    const QMutexLocker locker(&m_mutex);
    m_messages.clear();
}
