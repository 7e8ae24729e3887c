#pragma once

#include <QtGlobal>

// A TCP socket listening on 127.0.0.1 at a port that the system picks, made
// with the system's calls alone so that it can exist before the application
// object does. Clients that connect wait in its backlog until a server takes
// the socket over; until then their requests are held, not refused.
class ListeningSocket
{
public:
    ListeningSocket();
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    // Closes the socket unless it was taken.
    ~ListeningSocket();

    bool isValid() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    // Hands the descriptor over to its new owner, once.
    qintptr take();

private:
    int m_fd = -1;
    quint16 m_port = 0;
};
