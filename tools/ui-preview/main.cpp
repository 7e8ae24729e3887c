// ui-preview STATE [OUTPUT.png]
// Shows the main window in STATE (or the wizard); with OUTPUT, saves a grab of the window
// and quits instead. The reports are the robot's own texts; the window shows
// them as the program does, in the language of the system (LANG, LANGUAGE)
// or of the .qm file that UI_PREVIEW_TRANSLATION names.
#include "MainWidget.h"
#include "MainWindow.h"
#include "PanelContainer.h"
#include "PreviewStates.h"
#include "StyleSheet.h"
#include "TarnelTest.h"
#include "Version.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vtinst::version));
    app.setStyleSheet(vtinst::programStyleSheet());
    // UI_PREVIEW_TRANSLATION names a .qm file to show instead, e.g.
    // ":/i18n/vantor-installer_pseudo.qm" or a translator's own build.
    QTranslator translator;
    const QString chosen = qEnvironmentVariable("UI_PREVIEW_TRANSLATION");
    const bool loaded = chosen.isEmpty() ? translator.load(QLocale::system(),
                                                           QStringLiteral("vantor-installer"),
                                                           QStringLiteral("_"),
                                                           QStringLiteral(":/i18n"))
                                         : translator.load(chosen);
    if (loaded)
        app.installTranslator(&translator);

    const QStringList args = app.arguments();
    // The wizard is a window of its own: its first page, or its first
    // question after Start Test.
    if (args.value(1) == QLatin1String("wizard")
        || args.value(1) == QLatin1String("wizard-question")) {
        TarnelTest wizard;
        wizard.show();
        if (args.value(1) == QLatin1String("wizard-question")) {
            if (auto *start = wizard.findChild<QPushButton *>(
                    QStringLiteral("tarnel-test__start-button")))
                start->click();
        }
        if (args.size() > 2)
            QTimer::singleShot(0, &app, [&] { app.exit(wizard.grab().save(args.at(2)) ? 0 : 1); });
        return app.exec();
    }

    MainWindow window;
    auto states = mainWindowStates();
    // Markup in a report is shown as typed.
    states[QStringLiteral("markup")] = [](MainWindow &shown) {
        shown.mainWidget()->panelContainer()->setPanel(vtinst::HOME);
        shown.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
        shown.mainWidget()->showUpgradeReport(
            vtinst::ERROR,
            QStringLiteral("Firmware upload has failed.\n<b>not bold</b> &amp; <i>not italic</i>"));
    };

    const auto state = states.find(args.value(1));
    if (state == states.end()) {
        QTextStream err(stderr);
        err << "usage: ui-preview STATE [OUTPUT.png]; states: wizard wizard-question";
        for (const auto &entry : states)
            err << ' ' << entry.first;
        err << '\n';
        return 2;
    }
    state->second(window);
    window.show();

    if (args.size() > 2) {
        QTimer::singleShot(0, &app, [&] { app.exit(window.grab().save(args.at(2)) ? 0 : 1); });
    }
    return app.exec();
}
