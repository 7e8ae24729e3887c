#include "Installer.h"

#include "FileDownloader.h"
#include "FirmwareImage.h"
#include "Platform.h"
#include "Robot.h"
#include "UpgradeLock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QVersionNumber>

namespace {

// Why a downloaded image must not replace the local one, or an empty text.
// Whatever lands in the data directory is written to the board by the next
// upgrade, so only a whole ESP32 application image may get there.
QString imageProblem(const QByteArray &data, const std::optional<QString> &checksum)
{
    const QString problem = vtinst::firmwareImage::problem(data);
    if (!problem.isEmpty())
        return problem;
    if (checksum) {
        const QByteArray actual = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        if (QString::fromLatin1(actual).compare(*checksum, Qt::CaseInsensitive) != 0)
            return QStringLiteral("the download does not match its sha256");
    }
    return QString();
}

} // namespace

Installer::Installer(Robot *robot, QObject *parent, const vtinst::AppConfig &config)
    : QObject(parent)
    , m_robot(robot)
    , m_serverDocumentUrl(config.serverDocumentUrl)
{
    setStatus(vtinst::LOADING);
    qInfo("Installer started.\n"
          "        Installer version: %s\n"
          "        Build:             %s",
          qUtf8Printable(QCoreApplication::applicationVersion()),
          qUtf8Printable(vtinst::buildInfo()));
    checkForUpdates();
    setStatus(vtinst::READY);
}

Installer::~Installer() = default;

void Installer::setStatus(vtinst::InstallerStatus newStatus)
{
    m_status = newStatus;
    qInfo() << "Installer status changed to " << vtinst::installerStatusName(newStatus);
    emit statusChanged(newStatus);
}

void Installer::startFirmwareUpgrade()
{
    // A second tool on the same port would only garble the running upload.
    if (m_status == vtinst::UPGRADING_FIRMWARE) {
        qWarning("A firmware upgrade is already running; the new request is ignored.");
        return;
    }
    setStatus(vtinst::UPGRADING_FIRMWARE);

    if (!lockUpgrade())
        return;

    qInfo("Preparing for firmware upgrade.");
    m_robot->findPort();
    m_robot->uploadFirmware();
}

bool Installer::isUpgrading() const
{
    return m_status == vtinst::UPGRADING_FIRMWARE;
}

// Another installer of this user would find the same board and write to it
// at the same time, so nothing is written without the lock.
bool Installer::lockUpgrade()
{
    if (!m_upgradeLock) {
        m_upgradeLock = std::make_unique<UpgradeLock>(vtinst::appDataDir().path());
    }
    const UpgradeLock::Result lock = m_upgradeLock->tryLock();
    logLockResult(lock);
    if (lock.outcome == UpgradeLock::ACQUIRED)
        return true;
    emit upgradeRefused(lockRefusal(lock));
    return false;
}

void Installer::logLockResult(const UpgradeLock::Result &lock)
{
    switch (lock.outcome) {
    case UpgradeLock::ACQUIRED:
        if (lock.problem != UpgradeLock::NO_PROBLEM)
            qWarning().nospace() << "The data directory cannot hold the upgrade lock; it is "
                                 << lock.path << " instead.";
        return;
    case UpgradeLock::HELD_HERE:
        qWarning("Another installer (process %lld) is writing firmware; this upgrade writes "
                 "nothing.",
                 lock.pid);
        return;
    case UpgradeLock::HELD_ELSEWHERE:
        qWarning().nospace() << "The upgrade lock " << lock.path << " was made by an installer on "
                             << lock.host << "; this upgrade writes nothing.";
        return;
    case UpgradeLock::CANNOT_LOCK:
        break;
    }
    qWarning().nospace() << "Couldn't create the upgrade lock " << lock.path
                         << "; this upgrade writes nothing.";
}

QString Installer::lockRefusal(const UpgradeLock::Result &lock)
{
    const QString dataDir = QDir::toNativeSeparators(vtinst::appDataDir().path());
    switch (lock.outcome) {
    case UpgradeLock::ACQUIRED:
        return QString();
    case UpgradeLock::HELD_HERE:
        return tr("Another installer is running. Close it, then try again.");
    case UpgradeLock::HELD_ELSEWHERE:
        return tr("An installer on the computer %1 holds the upgrade lock. If none runs there, "
                  "delete %2, then try again.")
            .arg(lock.host, QDir::toNativeSeparators(lock.path));
    case UpgradeLock::CANNOT_LOCK:
        break;
    }
    switch (lock.problem) {
    case UpgradeLock::PERMISSION_DENIED:
        // Usually left by one run with sudo, which made the folder root's.
        return tr("The installer may not write to its data folder %1. Make it yours again with "
                  "the command: sudo chown -R \"$USER\" \"%1\"")
            .arg(dataDir);
    case UpgradeLock::FOLDER_MISSING:
        return tr("The installer's data folder %1 is gone. Start the installer again.")
            .arg(dataDir);
    default:
        return tr("The installer cannot lock its data folder %1. Start the installer again.")
            .arg(dataDir);
    }
}

void Installer::finishFirmwareUpgrade()
{
    if (m_upgradeLock)
        m_upgradeLock->unlock();
    setStatus(vtinst::READY);
}

void Installer::checkForUpdates()
{
    qInfo("Checking for updates.");
    qInfo("Downloading server data");
    auto downloader = new FileDownloader(m_serverDocumentUrl.toString(), nullptr);
    downloader->setMaximumSize(maxDocumentSize);
    downloader->setDeadline(documentDeadline);
    QPointer<Installer> self(this);
    connect(
        downloader,
        &FileDownloader::downloadFinished,
        downloader,
        [self](bool success, const QByteArray &data) {
            if (!self)
                return;
            if (!success) {
                qWarning("Server data download failed. Will use local binaries.");
                return;
            }
            const ServerDocument document = ServerDocument::fromJson(data);
            if (document.isNull()) {
                qWarning("Server file corrupt.");
                return;
            }
            self->m_serverData = document;
            if (data.size() <= maxLoggedDocumentSize)
                qDebug() << self->m_serverData.document();
            else
                qDebug("Server data: %lld bytes, too long to log.", qint64(data.size()));
            self->compareVersions();
            self->downloadBinaries();
        },
        Qt::DirectConnection);
    downloader->start();
}

void Installer::compareVersions()
{
    qInfo("Comparing versions");
    if (!m_serverData.isObject())
        return;

    const QJsonObject installerObj = m_serverData.installer();
    const QVersionNumber serverVersion = m_serverData.serverVersion();
    const QVersionNumber localVersion = vtinst::parseVersion(QCoreApplication::applicationVersion());
    qInfo() << "Server reports installer version: " << serverVersion;
    qInfo() << "Your version: " << localVersion;

    switch (ServerDocument::verdict(localVersion, serverVersion)) {
    case ServerDocument::OLDER:
        qInfo("Your version is older.");
        emit newInstallerAvailable(installerObj);
        break;
    case ServerDocument::NEWER:
        qInfo("Your version is newer. This might mean you are developing a newer version right "
              "now :)");
        break;
    case ServerDocument::UP_TO_DATE:
        qInfo("Your version is up to date.");
        break;
    }
}

void Installer::downloadBinaries()
{
    qInfo("Downloading latest binaries.");
    m_waitingImages = m_serverData.images();
    downloadNextImages();
}

void Installer::downloadNextImages()
{
    while (m_runningDownloads < maxParallelDownloads && !m_waitingImages.isEmpty())
        downloadImage(m_waitingImages.takeFirst());
}

void Installer::downloadImage(const ServerDocument::Image &image)
{
    auto downloader = new FileDownloader(image.url, nullptr);
    // A larger image could not be flashed anyway; stop fetching it there.
    downloader->setMaximumSize(vtinst::firmwareImage::maxSize);
    downloader->setDeadline(imageDeadline);
    ++m_runningDownloads;
    QPointer<Installer> self(this);
    connect(
        downloader,
        &FileDownloader::downloadFinished,
        downloader,
        [self, image](bool success, const QByteArray &data) {
            if (!self)
                return;
            --self->m_runningDownloads;
            const auto next = qScopeGuard([self] {
                if (self)
                    self->downloadNextImages();
            });
            if (!success) {
                qWarning() << "Failed to download " << image.key;
                return;
            }
            const QString problem = imageProblem(data, image.sha256);
            if (!problem.isEmpty()) {
                qWarning().nospace()
                    << "Refusing image " << image.key << ": " << qUtf8Printable(problem) << ".";
                return;
            }
            self->saveBinary(image.fileName, data);
        },
        Qt::DirectConnection);
    downloader->start();
    qInfo() << "Downloading " << image.key << " from " << image.url;
}

// The new image replaces the old one in a single rename, so a failed write
// keeps the old image whole, and a flashing tool that has the old file open
// goes on reading it undisturbed. The rename replaces a symbolic link itself,
// never the file it points to.
void Installer::saveBinary(QString fileName, QByteArray data)
{
    qInfo() << "Saving " << fileName;
    const QString path = vtinst::appDataDir().filePath(fileName);
    if (QFileInfo(path).isSymLink())
        qWarning().nospace() << fileName
                             << " is a symbolic link; it is replaced by a regular file.";
    const QString error = platform::replaceFile(path, data);
    if (!error.isEmpty())
        qWarning().nospace() << "Couldn't save " << fileName << ": " << qUtf8Printable(error);
}
