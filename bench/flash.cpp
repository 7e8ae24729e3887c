// The robot's flashing path on its own: the data directory set up and the
// log handler installed as main() does, then Robot::findPort() and
// Robot::uploadFirmware() against the simulated board that
// VTINST_SIMULATED_BOARD names. Reports the time from the upload request to
// the robot's result, and the data directory that the bare esptool run uses.
#include "App.h"
#include "Common.h"
#include "Measure.h"
#include "Robot.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    App::startUp();
    measure::report("data_dir", vtinst::appDataDir().absolutePath().toUtf8());

    Robot robot(&app, vtinst::AppConfig::fromEnvironment());
    robot.setPortSource([] { return QList<Robot::PortInfo>(); });
    QElapsedTimer clock;
    QObject::connect(&robot,
                     &Robot::fwUpgradeInfo,
                     &app,
                     [&](vtinst::FwUpgradeInfoType type, const QString &text) {
                         if (type != vtinst::SUCCESS && type != vtinst::ERROR)
                             return;
                         measure::report("flash_us", clock.nsecsElapsed() / 1000);
                         if (type == vtinst::ERROR) {
                             measure::report("error", text.toUtf8());
                             app.exit(1);
                         } else {
                             app.quit();
                         }
                     });
    clock.start();
    robot.findPort();
    robot.uploadFirmware();
    return app.exec();
}
