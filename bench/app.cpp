// The installer as main() builds it, with reports for the benchmarks: when
// the main window is on screen, its resident memory after a second of
// idling, and with --flash, an upgrade of the simulated board through the
// window's own buttons, with its duration, the time to the first progress
// report and the longest time the progress stands still, the serial port
// enumeration it includes, the peak resident memory during it and the
// longest stall of the event loop.
//   bench-app [--flash]
// The simulated board comes from VTINST_SIMULATED_BOARD; the system's serial
// ports are enumerated, as on pressing the upgrade button, but never used.
#include "App.h"
#include "LoopProbe.h"
#include "MainWindow.h"
#include "Measure.h"
#include "Robot.h"
#include "ShownProbe.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

MainWindow *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            return window;
    }
    return nullptr;
}

void flash(MainWindow *window)
{
    auto *robot = qApp->findChild<Robot *>();
    auto *landingOk = window->findChild<QPushButton *>(QStringLiteral("landing-ok-button"));
    auto *upgrade = window->findChild<QPushButton *>(QStringLiteral("upgrade-button"));
    if (!robot || !landingOk || !upgrade) {
        measure::report("error", "the robot or the upgrade buttons are missing");
        qApp->exit(1);
        return;
    }
    robot->setPortSource([] {
        QElapsedTimer enumeration;
        enumeration.start();
        BoardPortFinder::systemPorts();
        measure::report("enumerate_us", enumeration.nsecsElapsed() / 1000);
        return QList<Robot::PortInfo>();
    });
    landingOk->click();

    auto *probe = new LoopProbe(qApp);
    auto *clock = new QElapsedTimer;
    // When the bar last moved, and its longest standstill from the click on.
    struct Progress
    {
        qint64 lastNs = 0;
        qint64 longestStallNs = 0;
    };
    auto progress = std::make_shared<Progress>();
    // Connected after the application's own handlers, so it sees each report last.
    QObject::connect(robot,
                     &Robot::fwUpgradeInfo,
                     qApp,
                     [probe, clock, progress](vtinst::FwUpgradeInfoType type, const QString &text) {
                         const qint64 now = clock->nsecsElapsed();
                         if (type == vtinst::PROGRESS || type == vtinst::SUCCESS) {
                             if (progress->lastNs == 0)
                                 measure::report("first_progress_us", now / 1000);
                             progress->longestStallNs = qMax(progress->longestStallNs,
                                                             now - progress->lastNs);
                             progress->lastNs = now;
                         }
                         if (type != vtinst::SUCCESS && type != vtinst::ERROR)
                             return;
                         probe->stop();
                         measure::report("flash_us", clock->nsecsElapsed() / 1000);
                         measure::report("flash_peak_rss_kb", measure::peakResidentKb());
                         measure::report("longest_gap_us", probe->longestGapUs());
                         measure::report("longest_progress_stall_us",
                                         progress->longestStallNs / 1000);
                         if (type == vtinst::ERROR) {
                             measure::report("error", text.toUtf8());
                             qApp->exit(1);
                         } else {
                             qApp->quit();
                         }
                     });
    measure::resetPeakResident();
    probe->start();
    clock->start();
    upgrade->click();
}

} // namespace

int main(int argc, char **argv)
{
    const bool flashMode = argc > 1 && std::strcmp(argv[1], "--flash") == 0;
    if (flashMode) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }

    App::startUp();
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());

    MainWindow *window = mainWindow();
    if (!window)
        return 1;
    new ShownProbe(window, [&] {
        measure::report("shown_ns", measure::monotonicNs());
        QTimer::singleShot(1000, &app, [&] {
            measure::report("idle_rss_kb", measure::residentKb());
            if (flashMode)
                flash(window);
            else
                app.quit();
        });
    });
    return app.exec();
}
