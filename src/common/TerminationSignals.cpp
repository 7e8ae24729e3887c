#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QString>

#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int caught[] = {SIGTERM, SIGHUP, SIGINT};

// Shared with the signal handler, which may touch nothing else.
int wakeUpPipe[2] = {-1, -1};
struct sigaction formerActions[std::size(caught)];

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // A full pipe already holds enough to wake the event loop.
    [[maybe_unused]] const ssize_t written = ::write(wakeUpPipe[1], &byte, 1);
    errno = savedErrno;
}
#endif

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_UNIX
    if (::pipe2(wakeUpPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Couldn't make the pipe for signals: %s; SIGTERM ends the installer at once.",
                 qPrintable(qt_error_string(errno)));
        return;
    }
    m_notifier = new QSocketNotifier(wakeUpPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &action, &formerActions[i]);
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < std::size(caught); ++i)
        ::sigaction(caught[i], &formerActions[i], nullptr);
    delete m_notifier;
    ::close(wakeUpPipe[0]);
    ::close(wakeUpPipe[1]);
    wakeUpPipe[0] = wakeUpPipe[1] = -1;
#endif
}

QString TerminationSignals::name(int signalNumber)
{
#ifdef Q_OS_UNIX
    switch (signalNumber) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGINT:
        return QStringLiteral("SIGINT");
    }
#endif
    return QString::number(signalNumber);
}

void TerminationSignals::readSignals()
{
#ifdef Q_OS_UNIX
    char bytes[16];
    ssize_t count;
    while ((count = ::read(wakeUpPipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
    }
#endif
}
