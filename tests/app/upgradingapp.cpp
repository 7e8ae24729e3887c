// The installer as main() builds it, which presses OK and "Upgrade Robot's
// Firmware" as soon as its window is there: the program that tst_signals
// stops in the middle of a write.
#include "App.h"

#include <QPushButton>
#include <QTimer>

int main(int argc, char **argv)
{
    if (!App::startUp())
        return 1;
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());
    QTimer::singleShot(0, &app, [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (const char *name : {"landing-ok-button", "upgrade-button"}) {
                if (auto *button = window->findChild<QPushButton *>(QLatin1String(name)))
                    button->click();
            }
        }
    });
    return app.exec();
}
