// ui-preview STATE [OUTPUT.png]
// Shows the main widget in STATE; with OUTPUT, saves a grab of the window
// and quits instead.
#include "Footer.h"
#include "Label.h"
#include "MainWidget.h"
#include "PanelContainer.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <map>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.4.2"));
    QFile css(QStringLiteral(":/assets/qstyle.css"));
    css.open(QIODevice::ReadOnly);
    app.setStyleSheet(QString::fromUtf8(css.readAll()));

    QMainWindow window;
    window.setFixedSize(640, 480);
    auto widget = new MainWidget(&window);
    window.setCentralWidget(widget);
    PanelContainer *panels = widget->panelContainer();

    const auto upgrading = [=] {
        panels->setPanel(vtinst::HOME);
        panels->upgradeBtnClicked();
        widget->setStatusText(QStringLiteral("Preparing for firmware upgrade..."));
        panels->onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
    };
    const std::map<QString, std::function<void()>> states = {
        {QStringLiteral("landing"), [] {}},
        {QStringLiteral("home"), [=] { panels->setPanel(vtinst::HOME); }},
        {QStringLiteral("alt"), [=] { widget->onAltTarnelBtnClicked(); }},
        {QStringLiteral("upgrading"), upgrading},
        {QStringLiteral("progress"),
         [=] {
             upgrading();
             widget->setStatusText(QStringLiteral("Uploading: 42%"));
             panels->onFwUpgradeInfo(vtinst::PROGRESS, QStringLiteral("42"));
         }},
        {QStringLiteral("success"),
         [=] {
             upgrading();
             widget->setStatusText(QStringLiteral("Firmware has been uploaded successfully."));
             panels->onFwUpgradeInfo(vtinst::SUCCESS, QString());
         }},
        {QStringLiteral("error"),
         [=] {
             upgrading();
             widget->setStatusText(QStringLiteral("Firmware upload has failed."));
             widget->statusLabel()->setClassName(QStringLiteral("error"));
             panels->onFwUpgradeInfo(vtinst::ERROR, QString());
         }},
        {QStringLiteral("custom-file"),
         [=] {
             panels->setPanel(vtinst::HOME);
             widget->footer()->onFirmwareFilenameChanged(
                 QStringLiteral("/home/student/Downloads/firmware/VantorApp-custom-build.ino.bin"));
         }},
    };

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
