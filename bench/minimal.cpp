// The yardstick: a Qt Widgets program that shows one empty 640x480 window.
// It reports when the window is on screen and its resident memory after a
// second of idling, then quits.
//   bench-minimal             as above
//   bench-minimal --https URL as above, and it makes one request to URL at
//                             start, as the installer asks its server
//   bench-minimal --probe     then runs the event loop probe until standard
//                             input ends, for the responsiveness baseline
#include "LoopProbe.h"
#include "Measure.h"
#include "ShownProbe.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    const bool probeMode = argc > 1 && std::strcmp(argv[1], "--probe") == 0;
    const bool httpsMode = argc > 2 && std::strcmp(argv[1], "--https") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();

    QNetworkAccessManager network;
    if (httpsMode) {
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(QString::fromUtf8(argv[2]))));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    }

    LoopProbe probe(&app);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            return;
        input.setEnabled(false);
        probe.stop();
        measure::report("longest_gap_us", probe.longestGapUs());
        app.quit();
    });

    new ShownProbe(&window, [&] {
        measure::report("shown_ns", measure::monotonicNs());
        QTimer::singleShot(1000, &app, [&] {
            measure::report("idle_rss_kb", measure::residentKb());
            if (!probeMode) {
                app.quit();
                return;
            }
            probe.start();
            input.setEnabled(true);
            measure::report("probing", 1);
        });
    });
    return app.exec();
}
