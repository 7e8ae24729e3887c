#pragma once

#include "AppConfig.h"

#include <QApplication>

class Station;
class StationWindow;

// The application object of the classroom station: the station and its window.
class StationApp : public QApplication
{
    Q_OBJECT

public:
    StationApp(int &argc, char **argv, const vtinst::AppConfig &config);

    // Shows the window and starts looking for boards; false, after telling
    // the user, when another installer is writing.
    bool start();

private:
    Station *m_station;
    StationWindow *m_window = nullptr;
};
