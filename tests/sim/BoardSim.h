#pragma once

#include <QObject>
#include <QProcess>

// The simulated ESP32 (tools/board-sim) as a child process for one esptool
// session: started on port 0, it reports the port it took, and it exits once
// the session ends, after writing its flash file.
class BoardSim : public QObject
{
    Q_OBJECT

public:
    explicit BoardSim(QObject *parent = nullptr);
    ~BoardSim() override;

    // Starts the simulator with the flash kept in flashFile; waits until it listens.
    bool start(const QString &flashFile, const QStringList &extraArguments = {});
    quint16 port() const { return m_port; }
    // The port name that esptool opens.
    QString portUrl() const;
    // Waits until the session has ended and the flash file is written.
    bool waitForExit(int msecs = 30000);
    // Ends the simulator at once, as if the board were pulled out.
    void kill();
    // What the simulator said on its standard error, for failure messages.
    QByteArray log();

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};
