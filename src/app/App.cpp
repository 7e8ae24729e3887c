#include "App.h"

#include "Common.h"
#include "MessageHandler.h"
#include "Platform.h"

#include <QDebug>
#include <QFile>
#include <QMainWindow>

namespace {

struct Asset
{
    const char *resource;
    const char *fileName;
    bool firmware; // replaced by downloads, so it must stay writable
};

// What the flashing tool needs in its working directory. A copy never
// replaces an existing file, so downloaded images survive later starts.
const Asset localAssets[] = {
    {":/assets/boot_app0.bin", "boot_app0.bin", false},
    {":/assets/bootloader_qio_80m.bin", "bootloader_qio_80m.bin", false},
    {":/assets/VantorApp.ino.partitions.bin", "VantorApp.ino.partitions.bin", false},
    {":/assets/VantorApp.ino.bin", "VantorApp.ino.bin", true},
    {":/assets/tilsor.bin", "tilsor.bin", true},
    {":/assets/perilo.bin", "perilo.bin", true},
#ifdef Q_OS_WIN
    {":/assets/esptool.exe", "esptool.exe", false},
#endif
    {":/assets/morvane.bin", "morvane.bin", true},
};

} // namespace

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
    , mainWindow(new QMainWindow)
{
    loadStyleSheet();
    mainWindow->setFixedSize(640, 480);
    mainWindow->show();
}

void App::setupLocalData()
{
    qInfo("Setting up local appdata directory.");
    const QDir dir = appDataDir();
    if (!dir.mkpath(QStringLiteral(".")))
        qFatal("Couldn't set up local appdata directory.");

    for (const Asset &asset : localAssets)
        QFile::copy(QString::fromLatin1(asset.resource),
                    dir.filePath(QString::fromLatin1(asset.fileName)));
    for (const Asset &asset : localAssets) {
        if (asset.firmware)
            platform::makeWritable(dir.filePath(QString::fromLatin1(asset.fileName)));
    }

    QDir::setCurrent(dir.absolutePath());
}

void App::setupLogging()
{
    qInstallMessageHandler(messageHandler);
    qInfo("Logging has been set up.");
}

void App::loadStyleSheet()
{
    qDebug("Loading stylesheet file.");
    QFile file(QStringLiteral(":/assets/qstyle.css"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Couldn't open stylesheet file.");
        return;
    }
    setStyleSheet(QString::fromLatin1(file.readAll()));
}
