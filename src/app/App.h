#pragma once

#include "AppConfig.h"
#include "Common.h"

#include <QApplication>
#include <QJsonObject>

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
    static void startUp();
    static void setupLocalData();
    static void setupLogging();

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
    // Shows the newer installer's offer, or holds it while an upgrade runs.
    void offerUpdate(const QJsonObject &installerObj);
    // Whether a board chosen on the other-boards panel or in the wizard may
    // change the firmware; logs why not.
    bool firmwareChoiceAllowed() const;
    void onLastWindowClosed();

    Installer *installer;
    Robot *robot;
    MainWindow *mainWindow;
    // A newer installer's offer that came during an upgrade; empty otherwise.
    QJsonObject m_heldOffer;
};
