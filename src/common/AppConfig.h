#pragma once

#include <QString>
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
    // A port that counts as a connected board besides the system's serial
    // ports (esptool's "socket://host:port" form reaches the simulated board).
    QString extraBoardPort;
    // Finds the flashing tool for an upload. Asked at every upload, since a
    // tool may be placed in the data directory while the program runs.
    std::function<QString()> findFlashTool;

    // The compiled-in values.
    static AppConfig defaults();
    // The compiled-in values with the developer overrides VTINST_SERVER_URL
    // and VTINST_SIMULATED_BOARD, each logged as a warning when used.
    static AppConfig fromEnvironment();
};

} // namespace vtinst
