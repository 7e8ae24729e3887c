// Loaded into the installed program with LD_PRELOAD by tst_package: once the
// event loop runs, it presses OK and "Upgrade Robot's Firmware" as a user
// would, watches the status line, and ends the program with exit code 0 when
// the firmware has been written, 1 when the upgrade failed, 2 when nothing
// happened in time. The program itself is the packaged one, unchanged.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

template<typename T>
T *visibleWidget(const char *objectName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QList<T *> found = window->findChildren<T *>(QString::fromLatin1(objectName));
        for (T *widget : found) {
            if (widget->isVisible())
                return widget;
        }
    }
    return nullptr;
}

void finish(int code, const QString &status)
{
    std::fprintf(stderr, "package driver: exit %d, status \"%s\"\n", code, qPrintable(status));
    QCoreApplication::exit(code);
}

void drive()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(50);
    const QDeadlineTimer deadline(120000);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, deadline, step = 0]() mutable {
        const QLabel *status = visibleWidget<QLabel>("status-label");
        const QString text = status ? status->text() : QString();
        if (deadline.hasExpired()) {
            timer->stop();
            finish(2, text);
            return;
        }
        const char *const buttons[] = {"landing-ok-button", "upgrade-button"};
        if (step < 2) {
            if (QPushButton *button = visibleWidget<QPushButton>(buttons[step])) {
                button->click();
                ++step;
            }
            return;
        }
        // The outcome is the status line's first line; what to do next may follow.
        const QString outcome = text.section(QLatin1Char('\n'), 0, 0);
        if (outcome == QLatin1String("Firmware has been uploaded successfully.")) {
            timer->stop();
            finish(0, text);
        } else if (outcome == QLatin1String("Firmware upload has failed.")
                   || outcome == QLatin1String("Failed to start upload process.")
                   || outcome == QLatin1String("Couldn't find any tarnel port.")) {
            timer->stop();
            finish(1, text);
        }
    });
    timer->start();
}

// Runs in the application object's constructor, before the program has built
// its window: the queued call waits for the event loop.
void startDriver()
{
    QMetaObject::invokeMethod(qApp, &drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
