#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The process-wide log handler: each message becomes one record
// "[LEVEL] time file:line<TAB>message" on stderr and at the end of run.log
// in the local data directory.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
// Whether messageHandler writes to stderr too (it does unless told not to);
// the command line keeps the terminal for its own output.
void setLogToStderr(bool on);

// The record that messageHandler writes for a message logged at `time`.
QString formatLogRecord(QtMsgType type,
                        const QMessageLogContext &context,
                        const QString &msg,
                        const QDateTime &time);
