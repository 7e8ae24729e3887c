#include "AppConfig.h"

#include "Platform.h"
#include "Settings.h"

#include <QDebug>

namespace vtinst {

AppConfig AppConfig::defaults()
{
    AppConfig config;
    config.serverDocumentUrl = QUrl(
        QStringLiteral("https://%1/api/v2/installer").arg(QString::fromUtf8(settings::serverHost)));
    config.findFlashTool = &platform::flashToolProgram;
    return config;
}

AppConfig AppConfig::fromEnvironment()
{
    AppConfig config = defaults();
    const QString url = qEnvironmentVariable("VTINST_SERVER_URL");
    if (!url.isEmpty()) {
        qWarning() << "Using the server data URL from VTINST_SERVER_URL:" << url;
        config.serverDocumentUrl = QUrl(url);
    }
    const QString board = qEnvironmentVariable("VTINST_SIMULATED_BOARD");
    if (!board.isEmpty()) {
        qWarning("Using the simulated board at %s from VTINST_SIMULATED_BOARD.",
                 board.toUtf8().constData());
        config.extraBoardPort = board;
    }
    return config;
}

} // namespace vtinst
