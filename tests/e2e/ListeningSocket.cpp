#include "ListeningSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ListeningSocket::ListeningSocket()
{
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(m_fd, reinterpret_cast<sockaddr *>(&address), length) != 0
        || listen(m_fd, SOMAXCONN) != 0
        || getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
}

ListeningSocket::~ListeningSocket()
{
    if (m_fd >= 0)
        close(m_fd);
}

qintptr ListeningSocket::take()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}
