#pragma once

#include "AppConfig.h"
#include "BoardPortFinder.h"
#include "BoardWriter.h"
#include "Common.h"
#include "FailureCause.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

// The robot's controller board, the Tarnel: finds its serial port and writes
// firmware to it with the flashing tool, reporting through fwUpgradeInfo.
class Robot : public QObject
{
    Q_OBJECT

public:
    using PortInfo = BoardPortFinder::PortInfo;
    using PortSource = BoardPortFinder::PortSource;

    // Takes the extra board port and the flashing tool's lookup from config.
    explicit Robot(QObject *parent, const vtinst::AppConfig &config = vtinst::AppConfig::defaults());
    ~Robot() override;

    void findPort();
    void setFirmwareFilename(QString filename);
    void uploadFirmware();
    // True while the flashing tool runs, from its start until it has ended.
    bool isUploading() const;

    // Where findPort() takes the system's ports from; the serial ports of
    // the system unless replaced. The config's extra board port follows them.
    void setPortSource(PortSource source);
    // Where a board without a serial port is looked for on Linux; "/sys"
    // unless replaced.
    void setSysfsRoot(const QString &root);
    // How long the flashing tool may go without a line of output before it
    // is ended.
    void setSilenceLimit(std::chrono::milliseconds limit);

    // The final reports' texts: the first line says what happened, a second
    // one, where known, what to do next. The window preview shows them too.
    static QString noPortReport(const QString &advice);
    static QString failureReport(FailureCause::Cause cause);
    static QString imageRefusedReport(const QString &firmwareFilename, const QString &problem);
    static QString successReport(const QString &firmwareFilename, bool verified);

signals:
    void fwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString);
    void fwFilenameChanged(QString filename);

public slots:
    void changeFirmware(vtinst::BinaryVersion version);

private:
    void onWriteFinished(const BoardWriter::Result &result);

    BoardPortFinder m_portFinder;
    BoardWriter *m_writer;
    QString m_portName;
    QString m_firmwareFilename;
};
