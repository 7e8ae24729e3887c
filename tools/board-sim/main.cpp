#include "BoardServer.h"
#include "SimOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("board-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays an ESP32 in serial download mode on 127.0.0.1 for esptool "
                       "(port socket://127.0.0.1:PORT). Prints \"listening on 127.0.0.1:PORT\"."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port; 0 picks a free one (default)."),
                                        QStringLiteral("port"),
                                        QStringLiteral("0"));
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("Write the chosen port to this file."),
                                            QStringLiteral("file"));
    const QCommandLineOption flashOption(QStringLiteral("flash"),
                                         QStringLiteral("The 4 MiB flash file; created erased "
                                                        "when missing (default board-flash.bin)."),
                                         QStringLiteral("file"),
                                         QStringLiteral("board-flash.bin"));
    const QCommandLineOption onceOption(QStringLiteral("once"),
                                        QStringLiteral("Exit when the first session ends."));
    const QCommandLineOption throttleOption(
        QStringLiteral("throttle"),
        QStringLiteral("Pace the link at the baud rate that esptool set (10 bits a byte)."));
    const QCommandLineOption timingOption(
        QStringLiteral("flash-timing"),
        QStringLiteral("Take a real board's time to erase, program and inflate: the ROM loader "
                       "erases the whole region before the first block and writes each block "
                       "before it answers; the flasher stub erases as it writes, while the next "
                       "block arrives."));
    const QCommandLineOption latencyOption(
        QStringLiteral("latency"),
        QStringLiteral("Hand each reply to esptool at the next tick of a USB bridge's latency "
                       "timer of this many milliseconds (an FTDI bridge's default is 16)."),
        QStringLiteral("ms"),
        QStringLiteral("0"));
    const QCommandLineOption noSyncOption(QStringLiteral("fault-no-sync"),
                                          QStringLiteral("Fault: never answer SYNC."));
    const QCommandLineOption dropOption(
        QStringLiteral("fault-drop-write"),
        QStringLiteral("Fault: drop the connection halfway through the write at this flash "
                       "offset (for example 0x10000)."),
        QStringLiteral("offset"));
    const QCommandLineOption md5Option(QStringLiteral("fault-wrong-md5"),
                                       QStringLiteral("Fault: report a wrong flash MD5."));
    const QCommandLineOption macOption(QStringLiteral("mac"),
                                       QStringLiteral("The board's MAC address (default "
                                                      "24:0a:c4:5a:71:3e)."),
                                       QStringLiteral("mac"));
    parser.addOptions({portOption,
                       portFileOption,
                       flashOption,
                       onceOption,
                       throttleOption,
                       timingOption,
                       latencyOption,
                       noSyncOption,
                       dropOption,
                       md5Option,
                       macOption});
    parser.process(app);

    SimOptions options;
    bool ok = true;
    options.port = parser.value(portOption).toUShort(&ok);
    if (!ok) {
        std::fprintf(stderr, "board-sim: invalid port %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    options.portFile = parser.value(portFileOption);
    options.flashFile = parser.value(flashOption);
    options.once = parser.isSet(onceOption);
    options.throttle = parser.isSet(throttleOption);
    options.flashTiming = parser.isSet(timingOption);
    options.latencyMs = parser.value(latencyOption).toInt(&ok);
    if (!ok || options.latencyMs < 0 || options.latencyMs > 255) {
        std::fprintf(stderr,
                     "board-sim: invalid latency %s\n",
                     qPrintable(parser.value(latencyOption)));
        return 2;
    }
    options.noSync = parser.isSet(noSyncOption);
    options.wrongMd5 = parser.isSet(md5Option);
    if (parser.isSet(dropOption)) {
        options.dropWriteAt = parser.value(dropOption).toLongLong(&ok, 0);
        if (!ok || options.dropWriteAt < 0) {
            std::fprintf(stderr,
                         "board-sim: invalid offset %s\n",
                         qPrintable(parser.value(dropOption)));
            return 2;
        }
    }

    if (parser.isSet(macOption)) {
        const QString mac = parser.value(macOption);
        options.mac = QString(mac).remove(QLatin1Char(':')).toULongLong(&ok, 16);
        if (!ok || mac.size() != 17 || mac.count(QLatin1Char(':')) != 5) {
            std::fprintf(stderr, "board-sim: invalid MAC %s\n", qPrintable(mac));
            return 2;
        }
    }

    BoardServer server(options);
    QObject::connect(&server, &BoardServer::done, &app, &QCoreApplication::quit);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "board-sim: %s\n", qPrintable(error));
        return 1;
    }
    return app.exec();
}
