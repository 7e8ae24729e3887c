#pragma once

#include <QString>

#include <sys/types.h>

// Python's HTTP file server on 127.0.0.1, serving one folder, as a child
// process. It starts before any Qt application object exists, so that the
// installer can be given the server's address when it is constructed.
class LoopbackFileServer
{
public:
    LoopbackFileServer() = default;
    LoopbackFileServer(const LoopbackFileServer &) = delete;
    LoopbackFileServer &operator=(const LoopbackFileServer &) = delete;
    ~LoopbackFileServer();

    // Serves the folder on a port that the system picks; false on failure.
    bool start(const QString &folder);
    QString url(const QString &path) const;

private:
    pid_t m_pid = -1;
    int m_port = 0;
};
