#include "ToolRun.h"

#include <QDebug>
#include <QProcessEnvironment>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>
#endif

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
    qWarning("%sA running firmware write was ended: the program is closing.", label().constData());
    m_process->terminate();
    if (!m_process->waitForFinished(terminateWaitMs)) {
        m_process->kill();
        m_process->waitForFinished(killWaitMs);
    }
    delete m_process;
}

void ToolRun::setLogLabel(const QString &label)
{
    m_logLabel = label;
}

void ToolRun::start(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(this);
    m_process = process;
    m_ending = Ending::ByItself;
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

#ifdef Q_OS_LINUX
    // The tool must not go on writing for an installer that is gone, not
    // even one killed without a chance to end it.
    const pid_t installer = ::getpid();
    process->setChildProcessModifier([installer] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != installer)
            ::_exit(127);
    });
#endif

    m_silenceTimer->start();
    process->start(program, arguments, QIODevice::ReadWrite);
}

void ToolRun::cancel()
{
    if (!m_process || m_ending != Ending::ByItself)
        return;
    qWarning("%sThe firmware write is cancelled; ending the flashing tool.", label().constData());
    m_ending = Ending::ByCancel;
    m_silenceTimer->stop();
    m_process->kill();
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
    const bool reporting = m_ending == Ending::ByItself;
    // Only whole lines show that the tool gets on; a tool that keeps
    // printing dots without ever ending a line is waiting for nothing.
    if (!lines.isEmpty() && reporting)
        m_silenceTimer->start();
    for (const QByteArray &line : lines) {
        log(qDebug()) << line;
        if (reporting)
            emit lineRead(line);
    }
}

void ToolRun::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    readOutput();
    const QByteArray fragment = m_splitter.takeFragment();
    if (!fragment.isEmpty())
        log(qDebug()) << fragment;
    if (exitStatus == QProcess::CrashExit)
        log(qDebug()) << "Process crashed, exit code " << exitCode;
    else
        log(qDebug()) << "Process finished with exit code " << exitCode;
    const Ending ending = m_ending;
    release();
    switch (ending) {
    case Ending::ByItself:
        emit finished(exitCode, exitStatus);
        break;
    case Ending::ForSilence:
        emit silenced();
        break;
    case Ending::ByCancel:
        emit cancelled();
        break;
    }
}

void ToolRun::onError(QProcess::ProcessError error)
{
    log(qCritical()) << error;
    // Only a tool that never started has no finish to follow; a crash is
    // reported by the finish, with its exit status.
    if (error != QProcess::FailedToStart)
        return;
    release();
    emit failedToStart();
}

void ToolRun::onSilence()
{
    if (!m_process)
        return;
    const double seconds = m_silenceTimer->intervalAsDuration().count() / 1000.0;
    qWarning("%sThe flashing tool has ended no line of output for %s seconds; ending it.",
             label().constData(),
             qPrintable(QString::number(seconds)));
    m_ending = Ending::ForSilence;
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

QDebug ToolRun::log(QDebug debug) const
{
    if (!m_logLabel.isEmpty())
        debug.noquote() << m_logLabel;
    return debug.quote();
}

QByteArray ToolRun::label() const
{
    // A run without a label logs exactly as a single write always did.
    return m_logLabel.isEmpty() ? QByteArray() : m_logLabel.toUtf8() + ' ';
}
