#include "BoardServer.h"

#include "BoardSession.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

BoardServer::BoardServer(const SimOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &BoardServer::onNewConnection);
}

bool BoardServer::start(QString *error)
{
    if (!m_flash.load(m_options.flashFile, error) || !m_flash.save(m_options.flashFile, error))
        return false;
    if (!m_server->listen(QHostAddress::LocalHost, m_options.port)) {
        *error = m_server->errorString();
        return false;
    }
    const quint16 port = m_server->serverPort();
    if (!m_options.portFile.isEmpty()) {
        QFile file(m_options.portFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(port) + '\n') < 0) {
            *error = file.errorString();
            return false;
        }
    }
    std::printf("listening on 127.0.0.1:%u\n", port);
    std::fflush(stdout);
    return true;
}

void BoardServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_session) {
            // The port is in use: a second client gets nothing, as with a
            // serial port that another program holds open.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        std::fprintf(stderr, "board-sim: session started\n");
        m_session = new BoardSession(socket, &m_flash, m_options, this);
        connect(m_session, &BoardSession::finished, this, &BoardServer::onSessionFinished);
    }
}

void BoardServer::onSessionFinished()
{
    m_session->deleteLater();
    m_session = nullptr;
    QString error;
    if (!m_flash.save(m_options.flashFile, &error))
        std::fprintf(stderr, "board-sim: cannot write the flash: %s\n", qPrintable(error));
    std::fprintf(stderr, "board-sim: session ended\n");
    if (m_options.once)
        emit done();
}
