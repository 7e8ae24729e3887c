#include "App.h"

#include "FirmwareImage.h"
#include "Footer.h"
#include "Installer.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "MessageHandler.h"
#include "PanelContainer.h"
#include "Platform.h"
#include "Robot.h"
#include "Settings.h"
#include "StyleSheet.h"
#include "TarnelTest.h"
#include "TerminationSignals.h"
#include "Translations.h"
#include "Version.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

struct Asset
{
    const char *resource;
    const char *fileName;
    bool firmware; // replaced by downloads, so it must stay writable
};

// What the flashing tool needs in its working directory. A copy never
// replaces an existing file, so downloaded images survive later starts.
// How long after the window shows the firmware images are checked.
constexpr std::chrono::milliseconds imageCheckDelay{500};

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

App::App(int &argc, char **argv, const vtinst::AppConfig &config)
    : QApplication(argc, argv)
{
    setDesktopFileName(QString::fromUtf8(vtinst::settings::appId));
    // Every text is translated when it is made: before any widget exists.
    for (const QString &line : vtinst::loadTranslations(*this))
        qInfo("%s", qUtf8Printable(line));
    m_robot = new Robot(this, config);
    // The installer sends its request for the server document right away.
    m_installer = new Installer(m_robot, this, config);
    m_mainWindow = new MainWindow;
    loadStyleSheet();
    connectSignals();
    m_mainWindow->show();
    // The check reads every image whole, tens of milliseconds of work: it
    // waits until the window is up, while the landing page is being read.
    QTimer::singleShot(imageCheckDelay, this, [] {
        replaceBrokenImages(brokenImages());
        releaseEmbeddedImages();
        platform::releaseFreedMemory();
    });
}

void App::connectSignals()
{
    MainWidget *mainWidget = m_mainWindow->mainWidget();
    PanelContainer *panelContainer = mainWidget->panelContainer();

    connect(m_mainWindow->dataDirAction(), &QAction::triggered, this, &App::openAppData);
    connect(m_mainWindow, &MainWindow::customUploadRequested, this, &App::onCustomUploadRequest);
    // The window holds a newer installer's offer while an upgrade runs, and
    // its main widget shows the status on the line and the panels.
    connect(m_installer,
            &Installer::statusChanged,
            m_mainWindow,
            &MainWindow::onInstallerStatusChange);
    connect(m_installer,
            &Installer::newInstallerAvailable,
            m_mainWindow,
            &MainWindow::onInstallerUpdateAvailable);
    // An upgrade that another installer's write refused ends like a failed one.
    connect(m_installer, &Installer::upgradeRefused, this, [this](const QString &message) {
        onFwUpgradeInfo(vtinst::ERROR, message);
    });
    // The main widget shows each report on the status line and the panels.
    connect(m_robot, &Robot::fwUpgradeInfo, this, &App::onFwUpgradeInfo);
    connect(panelContainer,
            &PanelContainer::upgradeBtnClicked,
            m_installer,
            &Installer::startFirmwareUpgrade);
    connect(panelContainer,
            &PanelContainer::homeOkBtnClicked,
            m_installer,
            &Installer::finishFirmwareUpgrade);
    connect(panelContainer,
            &PanelContainer::altTarnelBtnClicked,
            [this, panelContainer](vtinst::BinaryVersion version) {
                if (!firmwareChoiceAllowed())
                    return;
                m_robot->changeFirmware(version);
                panelContainer->setPanel(vtinst::HOME);
            });
    connect(panelContainer, &PanelContainer::tarnelTestBtnClicked, [this] {
        // A new wizard for every request; it is released when it closes.
        auto *wizard = new TarnelTest;
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        connect(wizard, &TarnelTest::firmwareVersionChosen, [this](vtinst::BinaryVersion version) {
            qDebug() << "Fw ver chosen" << version;
            if (version != vtinst::UNKNOWN && firmwareChoiceAllowed())
                m_robot->changeFirmware(version);
        });
        wizard->show();
    });
    connect(m_robot,
            &Robot::fwFilenameChanged,
            mainWidget->footer(),
            &Footer::onFirmwareFilenameChanged);
    connect(m_robot,
            &Robot::fwFilenameChanged,
            panelContainer,
            &PanelContainer::onFirmwareFilenameChanged);
    connect(this, &QGuiApplication::lastWindowClosed, this, &App::onLastWindowClosed);
    connect(new TerminationSignals(this),
            &TerminationSignals::received,
            this,
            &App::onTerminationSignal);
}

bool App::firmwareChoiceAllowed() const
{
    // The running upgrade writes the firmware it started with, and the footer
    // names that firmware until the user has acknowledged the result.
    if (!m_installer->isUpgrading())
        return true;
    qWarning("A firmware upgrade is running; the firmware choice is not changed.");
    return false;
}

void App::onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString msg)
{
    if (type == vtinst::ERROR)
        qCritical("FwUpgradeInfo: %s", msg.toUtf8().constData());
    else
        qInfo() << msg;
    MainWidget *mainWidget = m_mainWindow->mainWidget();
    // A refused drop is explained until the running upload has its result.
    if (type == vtinst::SUCCESS || type == vtinst::ERROR)
        mainWidget->setStatusNote(QString());
    mainWidget->showUpgradeReport(type, msg);
}

void App::onCustomUploadRequest(const QString &filename)
{
    qInfo() << "Custom upload requested: " << filename;
    // A second tool on the same port would corrupt the flash; the running
    // upgrade also keeps the firmware choice it started with.
    if (m_robot->isUploading()) {
        qWarning("A firmware upgrade is running; the dropped file is not uploaded.");
        // Progress reports replace the status text several times a second;
        // a note stays under each of them until the upload has its result.
        m_mainWindow->mainWidget()->setStatusNote(
            tr("A firmware upgrade is running; the dropped file is not uploaded."));
        return;
    }
    // The tool has ended and its result waits for OK: the new file is a new
    // upgrade, so the finished one ends as if OK had been pressed.
    if (m_installer->isUpgrading())
        m_installer->finishFirmwareUpgrade();
    m_mainWindow->mainWidget()->panelContainer()->setPanel(vtinst::HOME);
    m_robot->setFirmwareFilename(filename);
    m_installer->startFirmwareUpgrade();
}

void App::openAppData()
{
    qInfo("Appdata requested.");
    const QString path = vtinst::appDataDir().absolutePath();
#ifndef Q_OS_MACOS
    // The opener hands the folder to the file manager and ends; its exit code
    // tells whether it found one.
    auto *opener = new QProcess(this);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start(platform::fileManagerProgram(), {QDir::toNativeSeparators(path)});
    if (opener->waitForStarted()) {
        connect(opener,
                &QProcess::finished,
                this,
                [this, opener, path](int exitCode, QProcess::ExitStatus status) {
                    opener->deleteLater();
                    if (status == QProcess::NormalExit && exitCode == 0)
                        return;
                    qWarning("%s could not open the data directory (exit code %d).",
                             qUtf8Printable(opener->program()),
                             exitCode);
                    openAppDataOtherwise(path);
                });
        return;
    }
    delete opener;
#endif
    openAppDataOtherwise(path);
}

void App::openAppDataOtherwise(const QString &path)
{
    // The desktop's own way to open a folder, where no file manager program
    // is installed (and the native one on macOS).
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    qWarning("Couldn't open the data directory in a file manager; it is %s",
             qUtf8Printable(QDir::toNativeSeparators(path)));
    // Under the status text, which may be an upgrade's result and its next
    // step: the path must not replace them.
    m_mainWindow->mainWidget()->setStatusNote(
        tr("The installer's files are in %1").arg(QDir::toNativeSeparators(path)));
}

void App::onLastWindowClosed()
{
    // Nothing asks before closing; the robot ends a running tool when the
    // program ends, and the log tells why the write stopped.
    if (m_robot->isUploading())
        qWarning("The window was closed while the firmware was being written; the write is "
                 "ended.");
}

void App::onTerminationSignal(int signalNumber)
{
    // As if the window were closed: a running write is ended when the robot
    // goes, before the installer releases the upgrade lock.
    qWarning("The installer received %s; it closes as when its window is closed.",
             qUtf8Printable(TerminationSignals::name(signalNumber)));
    quit();
}

bool App::startUp()
{
    QCoreApplication::setApplicationName(QStringLiteral("VovezuvIzodedaro"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vtinst::version));
    vtinst::registerMetaTypes();
    if (!setupLocalData())
        return false;
    setupLogging();
    return true;
}

bool App::setupLocalData()
{
    qInfo("Setting up local appdata directory.");
#ifdef Q_OS_UNIX
    // Without HOME the data directory would be made below the root folder.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        qCritical("Couldn't set up local appdata directory.");
        std::fprintf(stderr, "The installer cannot find its data folder: HOME is not set.\n");
        return false;
    }
#endif
    const QDir dir = vtinst::appDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir.absolutePath().toStdU16String(), error);
    if (error || !QFileInfo(dir.absolutePath()).isDir()) {
        qCritical("Couldn't set up local appdata directory.");
        // Logging is not set up yet: this goes to the terminal, plainly.
        std::fprintf(stderr,
                     "The installer cannot create its data folder %s: %s\n",
                     qUtf8Printable(QDir::toNativeSeparators(dir.absolutePath())),
                     error ? error.message().c_str() : "it is not a folder");
        return false;
    }

    bool copied = false;
    for (const Asset &asset : localAssets) {
        const QString target = dir.filePath(QString::fromLatin1(asset.fileName));
        // A link would make the copy and the permission change below act on
        // a file outside the data directory; the installer's own copy takes
        // its place.
        if (QFileInfo(target).isSymLink()) {
            qWarning("%s in the data directory is a symbolic link; it is replaced by the "
                     "installer's own copy.",
                     asset.fileName);
            QFile::remove(target);
        }
        // Even a copy that is refused reads the resource's header from the
        // executable, which brings the pages around it into memory; a later
        // start finds its files in place and leaves the images unread.
        if (!QFileInfo::exists(target) && QFile::copy(QString::fromLatin1(asset.resource), target))
            copied = true;
    }
    // The copies brought the images' pages into memory; the program never
    // reads them again, so they need not stay.
    if (copied)
        releaseEmbeddedImages();
    for (const Asset &asset : localAssets) {
        if (asset.firmware)
            platform::makeWritable(dir.filePath(QString::fromLatin1(asset.fileName)));
    }

    QDir::setCurrent(dir.absolutePath());
    return true;
}

QStringList App::brokenImages()
{
    const QDir dir = vtinst::appDataDir();
    QStringList broken;
    for (const Asset &asset : localAssets) {
        const QString target = dir.filePath(QString::fromLatin1(asset.fileName));
        if (asset.firmware && !vtinst::firmwareImage::fileProblem(target).isEmpty())
            broken.append(QString::fromLatin1(asset.fileName));
    }
    return broken;
}

void App::replaceBrokenImages(const QStringList &fileNames)
{
    const QDir dir = vtinst::appDataDir();
    for (const Asset &asset : localAssets) {
        const QString name = QString::fromLatin1(asset.fileName);
        if (!fileNames.contains(name))
            continue;
        const QString target = dir.filePath(name);
        // A broken image (one byte that an earlier version saved, say)
        // would be refused by every upgrade for good when the server is out
        // of reach; a valid image downloaded since the check stays.
        const QString problem = vtinst::firmwareImage::fileProblem(target);
        if (problem.isEmpty())
            continue;
        QFile resource(QString::fromLatin1(asset.resource));
        if (!resource.open(QIODevice::ReadOnly))
            continue;
        const QString error = platform::replaceFile(target, resource.readAll());
        // Said once the copy is in place, so the log never claims more.
        qWarning("%s in the data directory is not a firmware image (%s); it is replaced by the "
                 "installer's own copy.",
                 asset.fileName,
                 qUtf8Printable(problem));
        if (!error.isEmpty())
            qWarning("Couldn't replace %s: %s", asset.fileName, qUtf8Printable(error));
        platform::makeWritable(target);
    }
}

void App::releaseEmbeddedImages()
{
    // Every image's size is read first: it lies just before the image, on a
    // page shared with the image before it, and reading it maps that image's
    // last pages again.
    std::vector<std::pair<const uchar *, qint64>> images;
    for (const Asset &asset : localAssets) {
        const QResource resource(QString::fromLatin1(asset.resource));
        images.emplace_back(resource.data(), resource.size());
    }
    for (const auto &[data, size] : images)
        platform::releaseReadOnlyPages(data, size);
}

void App::setupLogging()
{
    qInstallMessageHandler(messageHandler);
    qInfo("Logging has been set up.");
}

void App::loadStyleSheet()
{
    qDebug("Loading stylesheet file.");
    const QString sheet = vtinst::programStyleSheet();
    if (sheet.isNull()) {
        qCritical("Couldn't open stylesheet file.");
        return;
    }
    setStyleSheet(sheet);
}
