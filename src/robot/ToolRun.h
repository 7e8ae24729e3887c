#pragma once

#include "OutputLineSplitter.h"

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

    void start(const QString &program, const QStringList &arguments);
    // True from start() until the tool has ended or has failed to start.
    bool isRunning() const;
    // How long the tool may go without completing a line before it is ended.
    void setSilenceLimit(std::chrono::milliseconds limit);

signals:
    // One complete line of output, with its terminator, without control sequences.
    void lineRead(const QByteArray &line);
    // The process reported an error; after FailedToStart nothing follows.
    void errorOccurred(QProcess::ProcessError error);
    // The tool has ended by itself.
    void finished(int exitCode);
    // The tool was ended for its silence, and has now ended; its errors and
    // its exit are not reported besides.
    void silenced();

private:
    void readOutput();
    void onFinished(int exitCode);
    void onError(QProcess::ProcessError error);
    void onSilence();
    void release();

    QPointer<QProcess> m_process;
    QTimer *m_silenceTimer;
    OutputLineSplitter m_splitter;
    bool m_silenced = false;
};
