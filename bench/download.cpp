// The installer's image downloads against a loopback server.
//   bench-download all      builds the Installer, which fetches the server
//                           document from VTINST_SERVER_URL and the images it
//                           lists; reports the time from the start of the
//                           image downloads until the last image is saved
//   bench-download one URL  one FileDownloader alone; reports its time
//   bench-download memory URL WARM_URL
//                           fetches WARM_URL first, so that the network code
//                           is loaded, then URL with the installer's image
//                           limit; reports the resident memory the second
//                           download added at its peak
#include "App.h"
#include "Common.h"
#include "FileDownloader.h"
#include "FirmwareImage.h"
#include "Installer.h"
#include "Measure.h"
#include "Robot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstring>

namespace {

QElapsedTimer downloadClock;
int saved = 0;
constexpr int imageCount = 4;

void fail(const QString &message)
{
    measure::report("error", message.toUtf8());
    QMetaObject::invokeMethod(
        qApp, [] { qApp->exit(1); }, Qt::QueuedConnection);
}

// The installer tells what it does only through its log.
void watchLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message == QLatin1String("Downloading latest binaries.")) {
        downloadClock.start();
    } else if (message.startsWith(QLatin1String("Saving "))) {
        if (++saved < imageCount)
            return;
        // Queued, so that it runs once the image has been written.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                measure::report("all_us", downloadClock.nsecsElapsed() / 1000);
                qApp->quit();
            },
            Qt::QueuedConnection);
    } else if (message.startsWith(QLatin1String("Server data download failed"))
               || message.startsWith(QLatin1String("Server file corrupt"))
               || message.startsWith(QLatin1String("Failed to download"))
               || message.startsWith(QLatin1String("Refusing image"))
               || message.startsWith(QLatin1String("Couldn't save"))) {
        fail(message);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    App::startUp();

    if (argc == 3 && std::strcmp(argv[1], "one") == 0) {
        auto *downloader = new FileDownloader(QString::fromLocal8Bit(argv[2]), nullptr);
        QObject::connect(downloader,
                         &FileDownloader::downloadFinished,
                         &app,
                         [](bool success, const QByteArray &data) {
                             measure::report("one_us", downloadClock.nsecsElapsed() / 1000);
                             measure::report("bytes", data.size());
                             qApp->exit(success ? 0 : 1);
                         });
        downloadClock.start();
        downloader->start();
        return app.exec();
    }
    if (argc == 4 && std::strcmp(argv[1], "memory") == 0) {
        const QString url = QString::fromLocal8Bit(argv[2]);
        auto *warmUp = new FileDownloader(QString::fromLocal8Bit(argv[3]), nullptr);
        QObject::connect(warmUp, &FileDownloader::downloadFinished, &app, [url](bool success) {
            if (!success)
                return fail(QStringLiteral("the warm-up download failed"));
            // The warm-up's reply is deleted later; start from a settled heap.
            QMetaObject::invokeMethod(
                qApp,
                [url] {
                    auto *downloader = new FileDownloader(url, nullptr);
                    downloader->setMaximumSize(vtinst::firmwareImage::maxSize);
                    const qint64 before = measure::residentKb();
                    measure::resetPeakResident();
                    QObject::connect(downloader,
                                     &FileDownloader::downloadFinished,
                                     qApp,
                                     [before](bool ok, const QByteArray &data) {
                                         measure::report("added_peak_kb",
                                                         measure::peakResidentKb() - before);
                                         measure::report("bytes", data.size());
                                         qApp->exit(ok ? 0 : 1);
                                     });
                    downloader->start();
                },
                Qt::QueuedConnection);
        });
        warmUp->start();
        return app.exec();
    }
    if (argc != 2 || std::strcmp(argv[1], "all") != 0) {
        measure::report("error", "usage: bench-download all | one URL | memory URL WARM_URL");
        return 2;
    }

    if (!vtinst::appDataDir().mkpath(QStringLiteral(".")))
        return 1;
    qInstallMessageHandler(watchLog);
    Robot robot(&app);
    Installer installer(&robot, &app, vtinst::AppConfig::fromEnvironment());
    return app.exec();
}
