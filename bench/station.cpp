// Many boards at once: the station writes every board that
// VTINST_SIMULATED_BOARD names, with its window shown ("window") or without
// ("core"), under the limit given as the second argument. Reports the time
// from "Write all" to the last result, the event loop's longest stall
// meanwhile, and the processor time of the program and of its esptool runs.
#include "App.h"
#include "LoopProbe.h"
#include "Measure.h"
#include "Station.h"
#include "StationWindow.h"
#include "StyleSheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

constexpr int settleMs = 300;

qint64 cpuUs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000
           + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

} // namespace

int main(int argc, char **argv)
{
    const bool window = argc > 1 && std::strcmp(argv[1], "window") == 0;
    const int limit = argc > 2 ? std::atoi(argv[2]) : Station::defaultLimit;
    std::unique_ptr<QCoreApplication> app;
    if (window)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    App::startUp();

    Station station(app.get(), vtinst::AppConfig::fromEnvironment(), QStringLiteral("bench"));
    station.setPortSource([] { return QList<BoardPortFinder::PortInfo>(); });
    station.setLimit(limit);
    // As the station window does: the ports are polled every second.
    station.startPolling();
    std::unique_ptr<StationWindow> stationWindow;
    if (window) {
        qApp->setStyleSheet(vtinst::programStyleSheet());
        stationWindow = std::make_unique<StationWindow>(&station);
        stationWindow->show();
    }

    LoopProbe probe(app.get());
    QElapsedTimer clock;
    QObject::connect(&station, &Station::idle, app.get(), [&] {
        measure::report("wall_us", clock.nsecsElapsed() / 1000);
        probe.stop();
        measure::report("stall_us", probe.longestGapUs());
        measure::report("verified", station.count(StationBoard::Verified));
        measure::report("cpu_self_us", cpuUs(RUSAGE_SELF));
        measure::report("cpu_children_us", cpuUs(RUSAGE_CHILDREN));
        QCoreApplication::exit(station.count(StationBoard::Failed) > 0 ? 1 : 0);
    });
    // The window's first layout and paint are over before the clock starts.
    QTimer::singleShot(settleMs, app.get(), [&] {
        probe.start();
        clock.start();
        if (station.writeAll() != Station::NotRefused) {
            measure::report("error", "nothing to write");
            QCoreApplication::exit(1);
        }
    });
    return app->exec();
}
