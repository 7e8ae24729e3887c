#pragma once

#include "OutputLineSplitter.h"

#include <QDebug>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringList>

#include <chrono>

class QTimer;

// One run of the flashing tool at a time: starts the process, cuts its
// merged output into lines and ends a tool that has stopped talking.
class ToolRun : public QObject
{
    Q_OBJECT

public:
    explicit ToolRun(QObject *parent);
    // A tool still running is ended here, with a bounded wait.
    ~ToolRun() override;

    // Every log record of this run begins with the label (the board's port),
    // so that the records of runs side by side can be told apart.
    void setLogLabel(const QString &label);
    void start(const QString &program, const QStringList &arguments);
    // Ends a running tool; cancelled() follows once it has ended.
    void cancel();
    // True from start() until the tool has ended or has failed to start.
    bool isRunning() const;
    // How long the tool may go without completing a line before it is ended.
    void setSilenceLimit(std::chrono::milliseconds limit);

signals:
    // One complete line of output, with its terminator, without control sequences.
    void lineRead(const QByteArray &line);
    // The tool could not be started; nothing follows.
    void failedToStart();
    // The tool has ended by itself, normally or by a crash.
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    // The tool was ended for its silence, and has now ended; its errors and
    // its exit are not reported besides.
    void silenced();
    // The tool was ended by cancel() and has now ended.
    void cancelled();

private:
    enum class Ending { ByItself, ForSilence, ByCancel };

    void readOutput();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onError(QProcess::ProcessError error);
    void onSilence();
    void release();
    // The label as a prefix of printf-style records, and as the first item of streamed ones.
    QByteArray label() const;
    QDebug log(QDebug debug) const;

    QPointer<QProcess> m_process;
    QTimer *m_silenceTimer;
    OutputLineSplitter m_splitter;
    QString m_logLabel;
    Ending m_ending = Ending::ByItself;
};
