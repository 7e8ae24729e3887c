#pragma once

#include "AppConfig.h"
#include "Common.h"

#include <QApplication>

class Installer;
class MainWindow;
class Robot;

// The application object: creates the robot, the installer and the main
// window, and connects them.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int &argc, char **argv, const vtinst::AppConfig &config);

    // What runs before the application object exists, in this order: the
    // program's name and version, the local data directory, logging. The
    // program, its end-to-end test and the benchmarks all start through it.
    // False, after telling the user on the terminal why, when the data
    // directory cannot be used; the program then ends.
    static bool startUp();
    static bool setupLocalData();
    static void setupLogging();
    // The firmware images in the data directory that fail the image check.
    // Reads every image whole.
    static QStringList brokenImages();
    // Replaces each of these images that still fails the check by the
    // program's own copy (a valid image downloaded meanwhile stays).
    static void replaceBrokenImages(const QStringList &fileNames);
    // Hands back the memory pages of the images embedded in the executable.
    // Nothing reads them after a first start's copy, yet each start maps
    // some: reading the resource tree beside them makes the kernel map the
    // pages around it too (fault-around), hundreds of KiB of them.
    static void releaseEmbeddedImages();

public slots:
    // Shows the local data directory in the file manager, or its path on
    // the status line where nothing can show it.
    void openAppData();

private slots:
    void onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString msg);
    void onCustomUploadRequest(const QString &filename);

private:
    void loadStyleSheet();
    void connectSignals();
    // Whether a board chosen on the other-boards panel or in the wizard may
    // change the firmware; logs why not.
    bool firmwareChoiceAllowed() const;
    void onLastWindowClosed();
    // SIGTERM, SIGHUP or SIGINT: the program ends as when its window is closed.
    void onTerminationSignal(int signalNumber);
    // Where the file manager program is missing or failed.
    void openAppDataOtherwise(const QString &path);

    Installer *m_installer;
    Robot *m_robot;
    MainWindow *m_mainWindow;
};
