// ui-preview STATE [OUTPUT.png]
// Shows the main window in STATE; with OUTPUT, saves a grab of the window
// and quits instead. The reports are the robot's own texts; the window shows
// them as the program does.
#include "BoardPortFinder.h"
#include "FailureCause.h"
#include "Footer.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PanelContainer.h"
#include "Robot.h"
#include "StyleSheet.h"
#include "Version.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <map>

namespace {

struct Report
{
    vtinst::FwUpgradeInfoType type;
    QString text;
};

// What the robot reports when it finds no board and nothing else on USB.
QString noBoardAdvice()
{
    BoardPortFinder finder;
    finder.setPortSource([] { return QList<BoardPortFinder::PortInfo>(); });
    finder.setSysfsRoot(QStringLiteral("/nonexistent"));
    finder.find();
    return finder.notFoundAdvice();
}

std::map<QString, Report> reports()
{
    return {
        {QStringLiteral("progress"), {vtinst::PROGRESS, QStringLiteral("42")}},
        {QStringLiteral("success"), {vtinst::SUCCESS, Robot::successReport("tilsor.bin", false)}},
        {QStringLiteral("success-verified"),
         {vtinst::SUCCESS, Robot::successReport("tilsor.bin", true)}},
        {QStringLiteral("error"), {vtinst::ERROR, Robot::failureReport(FailureCause::Unknown)}},
        {QStringLiteral("error-busy"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::PortBusy)}},
        {QStringLiteral("error-permission"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::PortPermissionDenied)}},
        {QStringLiteral("error-no-answer"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::BoardNotAnswering)}},
        {QStringLiteral("error-lost"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::ConnectionLost)}},
        {QStringLiteral("error-not-esp32"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::NotAnEsp32)}},
        {QStringLiteral("error-flash-too-small"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::FlashTooSmall)}},
        {QStringLiteral("error-verify"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::NotVerified)}},
        {QStringLiteral("error-crashed"),
         {vtinst::ERROR, Robot::failureReport(FailureCause::ToolCrashed)}},
        {QStringLiteral("no-port"), {vtinst::ERROR, Robot::noPortReport(noBoardAdvice())}},
        {QStringLiteral("markup"),
         {vtinst::ERROR,
          QStringLiteral("Firmware upload has failed.\n<b>not bold</b> &amp; <i>not italic</i>")}},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vtinst::version));
    app.setStyleSheet(vtinst::programStyleSheet());

    MainWindow window;
    MainWidget *widget = window.mainWidget();
    PanelContainer *panels = widget->panelContainer();

    const auto upgrading = [&] {
        panels->setPanel(vtinst::HOME);
        window.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
    };
    std::map<QString, std::function<void()>> states = {
        {QStringLiteral("landing"), [] {}},
        {QStringLiteral("home"),
         [&] {
             window.onInstallerStatusChange(vtinst::READY);
             panels->setPanel(vtinst::HOME);
         }},
        {QStringLiteral("alt"), [&] { widget->onAltTarnelBtnClicked(); }},
        {QStringLiteral("upgrading"), upgrading},
        {QStringLiteral("custom-file"),
         [&] {
             panels->setPanel(vtinst::HOME);
             widget->footer()->onFirmwareFilenameChanged(
                 QStringLiteral("/home/student/Downloads/firmware/VantorApp-custom-build.ino.bin"));
         }},
    };
    for (const auto &[name, report] : reports()) {
        states[name] = [&, report = report] {
            upgrading();
            widget->showUpgradeReport(report.type, report.text);
        };
    }

    const QStringList args = app.arguments();
    const auto state = states.find(args.value(1));
    if (state == states.end()) {
        QTextStream err(stderr);
        err << "usage: ui-preview STATE [OUTPUT.png]; states:";
        for (const auto &entry : states)
            err << ' ' << entry.first;
        err << '\n';
        return 2;
    }
    state->second();
    window.show();

    if (args.size() > 2) {
        QTimer::singleShot(0, &app, [&] { app.exit(window.grab().save(args.at(2)) ? 0 : 1); });
    }
    return app.exec();
}
