#include "Installer.h"

#include "FileDownloader.h"
#include "Robot.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QPointer>
#include <QSaveFile>
#include <QVersionNumber>

namespace {

// Why a downloaded image must not replace the local one, or null.
// Whatever lands in the data directory is written to the board by the next
// upgrade, so an empty body or an error page served as a success must never
// get there. An ESP32 application image starts with the magic byte 0xE9.
const char *imageProblem(const QByteArray &data, const std::optional<QString> &checksum)
{
    if (data.isEmpty())
        return "the download is empty";
    if (static_cast<unsigned char>(data.at(0)) != 0xE9)
        return "the download is not an ESP32 application image";
    if (checksum) {
        const QByteArray actual = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        if (QString::fromLatin1(actual).compare(*checksum, Qt::CaseInsensitive) != 0)
            return "the download does not match its sha256";
    }
    return nullptr;
}

} // namespace

Installer::Installer(Robot *robot, QObject *parent, const vtinst::AppConfig &config)
    : QObject(parent)
    , serverDocumentUrl(config.serverDocumentUrl)
{
    setStatus(vtinst::LOADING);
    this->robot = robot;
    qInfo("Installer started.\n"
          "        Installer version: %s\n"
          "        Build:             %s",
          qUtf8Printable(QCoreApplication::applicationVersion()),
          qUtf8Printable(vtinst::buildInfo()));
    checkForUpdates();
    setStatus(vtinst::READY);
}

void Installer::setStatus(vtinst::InstallerStatus newStatus)
{
    status = newStatus;
    qInfo() << "Installer status changed to " << vtinst::installerStatusName(newStatus);
    emit statusChanged(newStatus);
}

void Installer::startFirmwareUpgrade()
{
    // A second tool on the same port would only garble the running upload.
    if (status == vtinst::UPGRADING_FIRMWARE) {
        qWarning("A firmware upgrade is already running; the new request is ignored.");
        return;
    }
    setStatus(vtinst::UPGRADING_FIRMWARE);
    qInfo("Preparing for firmware upgrade.");
    robot->findPort();
    robot->uploadFirmware();
}

bool Installer::isUpgrading() const
{
    return status == vtinst::UPGRADING_FIRMWARE;
}

void Installer::finishFirmwareUpgrade()
{
    setStatus(vtinst::READY);
}

void Installer::checkForUpdates()
{
    qInfo("Checking for updates.");
    qInfo("Downloading server data");
    auto downloader = new FileDownloader(serverDocumentUrl.toString(), nullptr);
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
            self->serverData = document;
            qDebug() << self->serverData.document();
            self->compareVersions();
            self->downloadBinaries();
        },
        Qt::DirectConnection);
    downloader->start();
}

void Installer::compareVersions()
{
    qInfo("Comparing versions");
    if (!serverData.isObject())
        return;

    const QJsonObject installerObj = serverData.installer();
    const QVersionNumber serverVersion = serverData.serverVersion();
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
    for (const ServerDocument::Image &image : serverData.images()) {
        auto downloader = new FileDownloader(image.url, nullptr);
        QPointer<Installer> self(this);
        connect(
            downloader,
            &FileDownloader::downloadFinished,
            downloader,
            [self, image](bool success, const QByteArray &data) {
                if (!self)
                    return;
                if (!success) {
                    qWarning() << "Failed to download " << image.key;
                    return;
                }
                if (const char *problem = imageProblem(data, image.sha256)) {
                    qWarning().nospace()
                        << "Refusing image " << image.key << ": " << problem << ".";
                    return;
                }
                self->saveBinary(image.fileName, data);
            },
            Qt::DirectConnection);
        downloader->start();
        qInfo() << "Downloading " << image.key << " from " << image.url;
    }
}

// The new image replaces the old one in a single rename, so a failed write
// keeps the old image whole, and a flashing tool that has the old file open
// goes on reading it undisturbed.
void Installer::saveBinary(QString fileName, QByteArray data)
{
    qInfo() << "Saving " << fileName;
    QSaveFile file(vtinst::appDataDir().filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        qWarning().nospace() << "Couldn't save " << fileName << ": "
                             << qUtf8Printable(file.errorString());
}
