#pragma once

#include "FlashMemory.h"
#include "SimOptions.h"

#include <QObject>

class BoardSession;
class QTcpServer;

// Listens on 127.0.0.1 and serves one esptool connection at a time, as a
// serial port allows only one user. The flash is written to its file when
// each session ends.
class BoardServer : public QObject
{
    Q_OBJECT

public:
    explicit BoardServer(const SimOptions &options, QObject *parent = nullptr);

    bool start(QString *error);

signals:
    void done();

private:
    void onNewConnection();
    void onSessionFinished();

    SimOptions m_options;
    FlashMemory m_flash;
    QTcpServer *m_server;
    BoardSession *m_session = nullptr;
};
