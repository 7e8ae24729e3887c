#include "Installer.h"

#include "FileDownloader.h"
#include "Robot.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QPointer>
#include <QSaveFile>
#include <QVersionNumber>

namespace {

// Image key in the server document -> local file that the image replaces.
QHash<QString, QString> binaryTable()
{
    return {
        {QStringLiteral("VantorApp_ESP32"), binaryFilename(vtinst::TARNEL)},
        {QStringLiteral("VantorApp_morvane"), binaryFilename(vtinst::MORVANE)},
        {QStringLiteral("VantorApp_tilsor"), binaryFilename(vtinst::TILSOR)},
        {QStringLiteral("VantorApp_perilo"), binaryFilename(vtinst::PERILO)},
    };
}

QString serverDataUrl()
{
    // Lets development setups and tests point the installer at another server.
    const QString url = qEnvironmentVariable("VTINST_SERVER_URL");
    if (!url.isEmpty()) {
        qWarning() << "Using the server data URL from VTINST_SERVER_URL:" << url;
        return url;
    }
    return QStringLiteral("https://%1/api/v2/installer")
        .arg(QString::fromUtf8(vtinst::settings::serverHost));
}

// Why a downloaded image must not replace the local one, or null.
// Whatever lands in the data directory is written to the board by the next
// upgrade, so an empty body or an error page served as a success must never
// get there. An ESP32 application image starts with the magic byte 0xE9.
const char *imageProblem(const QByteArray &data, bool hasChecksum, const QString &checksum)
{
    if (data.isEmpty())
        return "the download is empty";
    if (static_cast<unsigned char>(data.at(0)) != 0xE9)
        return "the download is not an ESP32 application image";
    if (hasChecksum) {
        const QByteArray actual = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        if (QString::fromLatin1(actual).compare(checksum, Qt::CaseInsensitive) != 0)
            return "the download does not match its sha256";
    }
    return nullptr;
}

} // namespace

Installer::Installer(Robot *robot, QObject *parent)
    : QObject(parent)
{
    setStatus(vtinst::LOADING);
    this->robot = robot;
    qInfo("Installer started.\n"
          "        Installer version: %s\n"
          "        Build:             %s",
          qUtf8Printable(QCoreApplication::applicationVersion()),
          qUtf8Printable(buildInfo));
    checkForUpdates();
    setStatus(vtinst::READY);
}

void Installer::setStatus(vtinst::InstallerStatus newStatus)
{
    status = newStatus;
    qInfo() << "Installer status changed to " << installerStatusName(newStatus);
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

void Installer::finishFirmwareUpgrade()
{
    setStatus(vtinst::READY);
}

void Installer::checkForUpdates()
{
    qInfo("Checking for updates.");
    qInfo("Downloading server data");
    auto downloader = new FileDownloader(serverDataUrl(), nullptr);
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
            const QJsonDocument document = QJsonDocument::fromJson(data);
            if (document.isNull()) {
                qWarning("Server file corrupt.");
                return;
            }
            self->serverData = document;
            qDebug() << self->serverData;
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

    const QJsonObject installerObj = serverData.object().value(QLatin1String("installer")).toObject();
    const QVersionNumber serverVersion = parseVersion(
        installerObj.value(QLatin1String("version")).toString());
    const QVersionNumber localVersion = parseVersion(QCoreApplication::applicationVersion());
    qInfo() << "Server reports installer version: " << serverVersion;
    qInfo() << "Your version: " << localVersion;

    const int order = QVersionNumber::compare(localVersion, serverVersion);
    if (order < 0) {
        qInfo("Your version is older.");
        emit newInstallerAvailable(installerObj);
    } else if (order > 0) {
        qInfo("Your version is newer. This might mean you are developing a newer version right "
              "now :)");
    } else {
        qInfo("Your version is up to date.");
    }
}

void Installer::downloadBinaries()
{
    qInfo("Downloading latest binaries.");
    const QHash<QString, QString> binaries = binaryTable();
    const QJsonArray env = serverData.object().value(QLatin1String("env")).toArray();
    for (const QJsonValue &value : env) {
        const QJsonObject element = value.toObject();
        const QString name = element.value(QLatin1String("name")).toString();
        const QString url = element.value(QLatin1String("url")).toString();
        if (!binaries.contains(name))
            continue;
        const bool hasChecksum = element.contains(QLatin1String("sha256"));
        const QString checksum = element.value(QLatin1String("sha256")).toString();

        auto downloader = new FileDownloader(url, nullptr);
        QPointer<Installer> self(this);
        connect(
            downloader,
            &FileDownloader::downloadFinished,
            downloader,
            [self, binaries, name, hasChecksum, checksum](bool success, const QByteArray &data) {
                if (!self)
                    return;
                if (!success) {
                    qWarning() << "Failed to download " << name;
                    return;
                }
                if (const char *problem = imageProblem(data, hasChecksum, checksum)) {
                    qWarning().nospace() << "Refusing image " << name << ": " << problem << ".";
                    return;
                }
                self->saveBinary(binaries.value(name), data);
            },
            Qt::DirectConnection);
        downloader->start();
        qInfo() << "Downloading " << name << " from " << url;
    }
}

// The new image replaces the old one in a single rename, so a failed write
// keeps the old image whole, and a flashing tool that has the old file open
// goes on reading it undisturbed.
void Installer::saveBinary(QString fileName, QByteArray data)
{
    qInfo() << "Saving " << fileName;
    QSaveFile file(appDataDir().filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        qWarning().nospace() << "Couldn't save " << fileName << ": "
                             << qUtf8Printable(file.errorString());
}
