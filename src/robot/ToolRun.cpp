#include "ToolRun.h"

#include <QDebug>
#include <QProcessEnvironment>
#include <QTimer>

namespace {

// Flashing never goes this long without a line of output; a tool this
// quiet waits for a board that stopped answering.
constexpr std::chrono::milliseconds defaultSilenceLimit = std::chrono::minutes(3);

// At exit the tool gets this long to end after SIGTERM, then this long after SIGKILL.
constexpr int terminateWaitMs = 1500;
constexpr int killWaitMs = 500;

} // namespace

ToolRun::ToolRun(QObject *parent)
    : QObject(parent)
    , m_silenceTimer(new QTimer(this))
{
    m_silenceTimer->setSingleShot(true);
    m_silenceTimer->setInterval(defaultSilenceLimit);
    connect(m_silenceTimer, &QTimer::timeout, this, &ToolRun::onSilence);
}

ToolRun::~ToolRun()
{
    if (!m_process)
        return;
    // Its end must not reach an owner that is being destroyed.
    m_process->disconnect();
    qWarning("A running firmware write was ended: the program is closing.");
    m_process->terminate();
    if (!m_process->waitForFinished(terminateWaitMs)) {
        m_process->kill();
        m_process->waitForFinished(killWaitMs);
    }
    delete m_process;
}

void ToolRun::start(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    m_process = process;
    m_silenced = false;
    qInfo() << "Starting process: " << program << arguments;

    connect(process, &QProcess::finished, this, &ToolRun::onFinished);
    connect(process, &QProcess::errorOccurred, this, &ToolRun::onError);
    connect(process, &QIODevice::readyRead, this, &ToolRun::readOutput);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setReadChannel(QProcess::StandardOutput);
    // Without it esptool 5 colours its output whenever TERM names a
    // terminal, even into a pipe.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);

    m_silenceTimer->start();
    process->start(program, arguments, QIODevice::ReadWrite);
}

bool ToolRun::isRunning() const
{
    return !m_process.isNull();
}

void ToolRun::setSilenceLimit(std::chrono::milliseconds limit)
{
    m_silenceTimer->setInterval(limit);
}

void ToolRun::readOutput()
{
    if (!m_process)
        return;
    const QList<QByteArray> lines = m_splitter.readLines(*m_process);
    // Only whole lines show that the tool gets on; a tool that keeps
    // printing dots without ever ending a line is waiting for nothing.
    if (!lines.isEmpty() && !m_silenced)
        m_silenceTimer->start();
    for (const QByteArray &line : lines) {
        qDebug() << line;
        if (!m_silenced)
            emit lineRead(line);
    }
}

void ToolRun::onFinished(int exitCode)
{
    readOutput();
    const QByteArray fragment = m_splitter.takeFragment();
    if (!fragment.isEmpty())
        qDebug() << fragment;
    qDebug() << "Process finished with exit code " << exitCode;
    const bool wasSilenced = m_silenced;
    release();
    if (wasSilenced)
        emit silenced();
    else
        emit finished(exitCode);
}

void ToolRun::onError(QProcess::ProcessError error)
{
    qCritical() << error;
    const bool failedToStart = error == QProcess::FailedToStart;
    // Only a tool that never started has no finish to follow.
    if (failedToStart)
        release();
    if (!m_silenced)
        emit errorOccurred(error);
}

void ToolRun::onSilence()
{
    if (!m_process)
        return;
    const double seconds = m_silenceTimer->intervalAsDuration().count() / 1000.0;
    qWarning("The flashing tool has ended no line of output for %s seconds; ending it.",
             qPrintable(QString::number(seconds)));
    m_silenced = true;
    m_process->kill();
}

void ToolRun::release()
{
    m_silenceTimer->stop();
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
}
