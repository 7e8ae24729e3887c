#pragma once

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
    App(int &argc, char **argv);

    static void setupLocalData();
    static void setupLogging();
    static void openAppData();

private slots:
    void onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString msg);
    void onCustomUploadRequest(const QString &filename);

private:
    void loadStyleSheet();
    void connectSignals();

    Installer *installer;
    Robot *robot;
    MainWindow *mainWindow;
};
