#pragma once

#include "AppConfig.h"
#include "BoardPortFinder.h"
#include "Common.h"
#include "FailureCause.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <chrono>
#include <functional>

class ToolRun;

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
    static QString successReport(const QString &firmwareFilename, bool verified);

signals:
    void fwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString);
    void fwFilenameChanged(QString filename);

public slots:
    void changeFirmware(vtinst::BinaryVersion version);

private:
    void onToolLine(const QByteArray &line);
    void onToolError(QProcess::ProcessError error);
    void onToolFinished(int exitCode);
    void onToolSilenced();

    BoardPortFinder m_portFinder;
    std::function<QString()> m_findFlashTool;
    ToolRun *m_toolRun;
    QString m_portName;
    QString m_firmwareFilename;
    // What the running tool has shown so far: the first failure cause that
    // it named, and how many images it verified.
    FailureCause::Cause m_failureCause = FailureCause::Unknown;
    int m_verifiedImages = 0;
};
