#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every message logged while it exists, from any thread, and passes
// each one on to the handler that was installed before it. Captures may
// nest: the innermost one records.
class LogCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    enum PassOn {
        PassOnAll,
        // Debug and info messages are recorded only, so that a chatty test
        // keeps its output readable.
        PassOnWarnings,
    };

    explicit LogCapture(PassOn passOn = PassOnAll);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Message> messages() const;
    QStringList texts() const;
    // Messages whose text starts with the prefix.
    QStringList startingWith(const QString &prefix) const;
    // Messages of warning level and above.
    QStringList warnings() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

    PassOn m_passOn;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Message> m_messages;
};
