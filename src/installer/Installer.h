#pragma once

#include "AppConfig.h"
#include "Common.h"
#include "ServerDocument.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

class Robot;

// Keeps the installer and its firmware images current from the installer
// server, and starts and ends firmware upgrades on the robot.
class Installer : public QObject
{
    Q_OBJECT

public:
    Installer(Robot *robot,
              QObject *parent,
              const vtinst::AppConfig &config = vtinst::AppConfig::defaults());

    void startFirmwareUpgrade();
    // True from the start of an upgrade until the user acknowledged its result.
    bool isUpgrading() const;

signals:
    void statusChanged(vtinst::InstallerStatus newStatus);
    void newInstallerAvailable(QJsonObject installerObj);

public slots:
    void finishFirmwareUpgrade();

private:
    void setStatus(vtinst::InstallerStatus newStatus);
    void checkForUpdates();
    void compareVersions();
    void downloadBinaries();
    void saveBinary(QString fileName, QByteArray data);

    Robot *robot = nullptr;
    QUrl serverDocumentUrl;
    // The last server document that parsed; null until then.
    ServerDocument serverData;
    vtinst::InstallerStatus status = vtinst::LOADING;
};
