#pragma once

#include "AppConfig.h"
#include "Common.h"
#include "ServerDocument.h"
#include "UpgradeLock.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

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
    ~Installer() override;

    // Starts an upgrade, unless one is running here or another installer
    // with the same data directory is writing to a board: then the status
    // still becomes UPGRADING_FIRMWARE, but upgradeRefused() tells why nothing
    // is written, and finishFirmwareUpgrade() ends it as usual.
    void startFirmwareUpgrade();
    // True from the start of an upgrade until the user acknowledged its result.
    bool isUpgrading() const;

    // What the user is told when the upgrade lock was not taken (the
    // station and the command line say the same); empty when it was.
    static QString lockRefusal(const UpgradeLock::Result &lock);
    // Logs where the lock is held, or why it was not taken.
    static void logLockResult(const UpgradeLock::Result &lock);

    // The largest server document accepted.
    static constexpr qint64 maxDocumentSize = 4 * 1024 * 1024;
    // A longer server document is logged by its size only.
    static constexpr qint64 maxLoggedDocumentSize = 16 * 1024;
    // Whole deadlines besides the downloader's stall timer, so that a server
    // dripping a byte now and then cannot keep a download open for good. The
    // benchmark's slow link (1 MiB/s per connection) fetches an image in about
    // a second and the document in milliseconds; these leave a link a hundred
    // times slower (10 KiB/s: a weak mobile link shared by a classroom) room
    // to finish: a whole 0x140000-byte image takes 128 s there, a document of
    // a few KiB well under a minute.
    static constexpr std::chrono::seconds documentDeadline{120};
    static constexpr std::chrono::seconds imageDeadline{300};
    // Image downloads running at once; the others wait their turn.
    static constexpr int maxParallelDownloads = 4;

signals:
    void statusChanged(vtinst::InstallerStatus newStatus);
    void newInstallerAvailable(QJsonObject installerObj);
    // An upgrade was started but writes nothing; the message is for the
    // status line, shown as an upgrade error.
    void upgradeRefused(const QString &message);

public slots:
    void finishFirmwareUpgrade();

private:
    void setStatus(vtinst::InstallerStatus newStatus);
    void checkForUpdates();
    void compareVersions();
    void downloadBinaries();
    void downloadNextImages();
    void downloadImage(const ServerDocument::Image &image);
    void saveBinary(QString fileName, QByteArray data);
    // Whether this installer may write to a board now; else tells why not.
    bool lockUpgrade();

    Robot *m_robot = nullptr;
    QUrl m_serverDocumentUrl;
    // The last server document that parsed; null until then.
    ServerDocument m_serverData;
    QList<ServerDocument::Image> m_waitingImages;
    int m_runningDownloads = 0;
    vtinst::InstallerStatus m_status = vtinst::LOADING;
    // Held while this installer may write to a board.
    std::unique_ptr<UpgradeLock> m_upgradeLock;
};
