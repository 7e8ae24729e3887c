#pragma once

#include "Common.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <chrono>
#include <functional>

class QTimer;

// The robot's controller board, the Tarnel: finds its serial port and writes
// firmware to it with the flashing tool.
class Robot : public QObject
{
    Q_OBJECT

public:
    // What findPort() needs to know of one serial port.
    struct PortInfo
    {
        quint16 vendorId = 0;
        quint16 productId = 0;
        QString systemLocation;
    };
    using PortSource = std::function<QList<PortInfo>()>;

    explicit Robot(QObject *parent);
    ~Robot() override;

    void findPort();
    void setFirmwareFilename(QString filename);
    void uploadFirmware();
    // True while the flashing tool runs, from its start until it has ended.
    bool isUploading() const;

    // Where findPort() takes its ports from; systemPorts() unless replaced.
    void setPortSource(PortSource source);
    // How long the flashing tool may stay silent before it is ended.
    void setSilenceLimit(std::chrono::milliseconds limit);

    // The serial ports of the system, followed by the simulated board when
    // VTINST_SIMULATED_BOARD names one.
    static QList<PortInfo> systemPorts();
    static QList<PortInfo> withSimulatedBoard(QList<PortInfo> ports);

signals:
    void fwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString);
    void fwFilenameChanged(QString filename);

public slots:
    void changeFirmware(vtinst::BinaryVersion version);

private:
    void readOutput(QProcess *process);
    void onProcessFinished(QProcess *process, int exitCode);
    void onProcessError(QProcess *process, QProcess::ProcessError error);
    void onSilence();
    void releaseProcess(QProcess *process);

    QString m_portName;
    QString m_firmwareFilename;
    PortSource m_portSource;
    // The running flashing tool; only one may write to the board at a time.
    QPointer<QProcess> m_process;
    QTimer *m_silenceTimer;
    bool m_silenced = false;
};
