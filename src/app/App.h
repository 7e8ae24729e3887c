#pragma once

#include <QApplication>

class QMainWindow;

// The application object: prepares the local data directory and logging
// before it exists, then builds the window.
class App : public QApplication
{
    Q_OBJECT

public:
    App(int &argc, char **argv);

    static void setupLocalData();
    static void setupLogging();

private:
    void loadStyleSheet();

    QMainWindow *mainWindow;
};
