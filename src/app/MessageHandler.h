#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The process-wide log handler: each message becomes one record
// "[LEVEL] time file:line<TAB>message" on stderr and at the end of run.log
// in the local data directory.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// The record that messageHandler writes for a message logged at `time`.
QString formatLogRecord(QtMsgType type,
                        const QMessageLogContext &context,
                        const QString &msg,
                        const QDateTime &time);
