#include "LoopbackFileServer.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

LoopbackFileServer::~LoopbackFileServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

bool LoopbackFileServer::start(const QString &folder)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const QByteArray dir = QFile::encodeName(folder);
    const char *argv[] = {"/usr/bin/python3",
                          "-u",
                          "-m",
                          "http.server",
                          "--bind",
                          "127.0.0.1",
                          "--directory",
                          dir.constData(),
                          "0",
                          nullptr};
    const int spawned = posix_spawn(
        &m_pid, argv[0], &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        return false;
    }

    // "Serving HTTP on 127.0.0.1 port 40123 (http://127.0.0.1:40123/) ..."
    QByteArray line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line.append(c);
    close(fds[0]);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(" port (\\d+) "))
                                              .match(QString::fromLatin1(line));
    m_port = match.hasMatch() ? match.captured(1).toInt() : 0;
    return m_port > 0;
}

QString LoopbackFileServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}
