#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Records every message logged while it exists, and still passes each one on
// to the handler that was installed before it.
class LogCapture
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();

    QList<Message> messages() const;
    QStringList texts() const;
    // Messages whose text starts with the prefix.
    QStringList startingWith(const QString &prefix) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
};
