#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace vtinst {

// What the program is told from outside its classes: the compiled-in
// addresses and, for development, overrides from the environment. main()
// fills it once and hands it to the objects that need it, so tests build
// those objects with their own values instead of changing the process.
struct AppConfig
{
    // Where the installer asks for the newest installer and firmware images.
    QUrl serverDocumentUrl;
    // Ports that count as connected boards besides the system's serial
    // ports (esptool's "socket://host:port" form reaches a simulated board).
    QStringList extraBoardPorts;
    // A file whose lines are more such ports, read again at every search, so
    // that boards can come and go while the program runs; empty for none.
    QString extraBoardsFile;
    // Finds the flashing tool for an upload. Asked at every upload, since a
    // tool may be placed in the data directory while the program runs.
    std::function<QString()> findFlashTool;

    // The compiled-in values.
    static AppConfig defaults();
    // The compiled-in values with the developer overrides VTINST_SERVER_URL,
    // VTINST_SIMULATED_BOARD (one port or several, separated by commas) and
    // VTINST_SIMULATED_BOARDS_FILE, each logged as a warning when used.
    static AppConfig fromEnvironment();
};

} // namespace vtinst
