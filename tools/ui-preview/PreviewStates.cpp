#include "PreviewStates.h"

#include "BoardPortFinder.h"
#include "FailureCause.h"
#include "FirmwareImage.h"
#include "Footer.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PanelContainer.h"
#include "Robot.h"

#include <QList>

namespace {

// What the robot reports when it finds no board and nothing else on USB.
QString noBoardAdvice()
{
    BoardPortFinder finder;
    finder.setPortSource([] { return QList<BoardPortFinder::PortInfo>(); });
    finder.setSysfsRoot(QStringLiteral("/nonexistent"));
    finder.find();
    return finder.notFoundAdvice();
}

void showUpgrading(MainWindow &window)
{
    window.mainWidget()->panelContainer()->setPanel(vtinst::HOME);
    window.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
}

void showFirmware(MainWindow &window, const QString &fileName)
{
    window.mainWidget()->footer()->onFirmwareFilenameChanged(fileName);
    window.mainWidget()->panelContainer()->onFirmwareFilenameChanged(fileName);
}

std::function<void(MainWindow &)> reportState(vtinst::FwUpgradeInfoType type,
                                              std::function<QString()> text)
{
    return [type, text](MainWindow &window) {
        showUpgrading(window);
        window.mainWidget()->showUpgradeReport(type, text());
    };
}

std::function<void(MainWindow &)> failureState(FailureCause::Cause cause)
{
    return reportState(vtinst::ERROR, [cause] { return Robot::failureReport(cause); });
}

} // namespace

std::map<QString, std::function<void(MainWindow &)>> mainWindowStates()
{
    const auto home = [](MainWindow &window) {
        window.onInstallerStatusChange(vtinst::READY);
        window.mainWidget()->panelContainer()->setPanel(vtinst::HOME);
    };
    return {
        {QStringLiteral("landing"), [](MainWindow &) {}},
        {QStringLiteral("home"), home},
        {QStringLiteral("home-tilsor"),
         [home](MainWindow &window) {
             home(window);
             showFirmware(window, QStringLiteral("tilsor.bin"));
         }},
        {QStringLiteral("alt"),
         [](MainWindow &window) { window.mainWidget()->onAltTarnelBtnClicked(); }},
        {QStringLiteral("upgrading"), showUpgrading},
        {QStringLiteral("custom-file"),
         [](MainWindow &window) {
             window.mainWidget()->panelContainer()->setPanel(vtinst::HOME);
             showFirmware(window,
                          QStringLiteral(
                              "/home/student/Downloads/firmware/VantorApp-custom-build.ino.bin"));
         }},
        {QStringLiteral("progress"),
         reportState(vtinst::PROGRESS, [] { return QStringLiteral("42"); })},
        {QStringLiteral("success"),
         reportState(vtinst::SUCCESS, [] { return Robot::successReport("tilsor.bin", false); })},
        {QStringLiteral("success-verified"),
         reportState(vtinst::SUCCESS, [] { return Robot::successReport("tilsor.bin", true); })},
        {QStringLiteral("error"), failureState(FailureCause::Unknown)},
        {QStringLiteral("error-busy"), failureState(FailureCause::PortBusy)},
        {QStringLiteral("error-permission"), failureState(FailureCause::PortPermissionDenied)},
        {QStringLiteral("error-no-answer"), failureState(FailureCause::BoardNotAnswering)},
        {QStringLiteral("error-lost"), failureState(FailureCause::ConnectionLost)},
        {QStringLiteral("error-not-esp32"), failureState(FailureCause::NotAnEsp32)},
        {QStringLiteral("error-flash-too-small"), failureState(FailureCause::FlashTooSmall)},
        {QStringLiteral("error-verify"), failureState(FailureCause::NotVerified)},
        {QStringLiteral("error-not-image"),
         reportState(vtinst::ERROR,
                     [] {
                         return Robot::imageRefusedReport(
                             QStringLiteral("notes.bin"),
                             vtinst::firmwareImage::problem("Not firmware\n"));
                     })},
        {QStringLiteral("error-crashed"), failureState(FailureCause::ToolCrashed)},
        {QStringLiteral("error-port-gone"), failureState(FailureCause::PortGone)},
        {QStringLiteral("no-port"),
         reportState(vtinst::ERROR, [] { return Robot::noPortReport(noBoardAdvice()); })},
    };
}
