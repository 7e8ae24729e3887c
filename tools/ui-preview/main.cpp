// ui-preview STATE [OUTPUT.png]
// Shows the main window in STATE; with OUTPUT, saves a grab of the window
// and quits instead. The reports are sample texts in the form the robot
// sends them; the window shows them as the program does.
#include "Footer.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "PanelContainer.h"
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
    const char *text;
};

const std::map<QString, Report> reports = {
    {QStringLiteral("progress"), {vtinst::PROGRESS, "42"}},
    {QStringLiteral("success"), {vtinst::SUCCESS, "Firmware has been uploaded successfully."}},
    {QStringLiteral("success-verified"),
     {vtinst::SUCCESS,
      "Firmware has been uploaded successfully.\ntilsor.bin was written and verified."}},
    {QStringLiteral("error"), {vtinst::ERROR, "Firmware upload has failed."}},
    {QStringLiteral("error-busy"),
     {vtinst::ERROR,
      "Firmware upload has failed.\nThe port is busy: another program (a serial terminal, "
      "ModemManager or brltty) is using it. Close it and press Upgrade again."}},
    {QStringLiteral("error-permission"),
     {vtinst::ERROR,
      "Firmware upload has failed.\nThis user may not open the port. Add yourself to the "
      "dialout group, log out and in again, and press Upgrade again."}},
    {QStringLiteral("error-no-answer"),
     {vtinst::ERROR,
      "Firmware upload has failed.\nThe board did not answer. Unplug it, plug it in again "
      "with a data cable and press Upgrade again."}},
    {QStringLiteral("error-lost"),
     {vtinst::ERROR,
      "Firmware upload has failed.\nThe connection was lost during the write. Plug the "
      "board in again and press Upgrade again: it can always be written again."}},
    {QStringLiteral("error-verify"),
     {vtinst::ERROR,
      "Firmware upload has failed.\nThe written data did not verify. Press Upgrade again."}},
    {QStringLiteral("no-port"),
     {vtinst::ERROR,
      "Couldn't find any tarnel port.\nPlug the robot in with a data cable and switch it on."}},
    {QStringLiteral("markup"),
     {vtinst::ERROR, "Firmware upload has failed.\n<b>not bold</b> &amp; <i>not italic</i>"}},
};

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
    for (const auto &[name, report] : reports) {
        states[name] = [&, report = report] {
            upgrading();
            widget->showUpgradeReport(report.type, QString::fromUtf8(report.text));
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
