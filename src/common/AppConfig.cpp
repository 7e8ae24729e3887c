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
    const QString boards = qEnvironmentVariable("VTINST_SIMULATED_BOARD");
    for (const QString &board : boards.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString location = board.trimmed();
        if (location.isEmpty())
            continue;
        qWarning("Using the simulated board at %s from VTINST_SIMULATED_BOARD.",
                 location.toUtf8().constData());
        config.extraBoardPorts.append(location);
    }
    const QString boardsFile = qEnvironmentVariable("VTINST_SIMULATED_BOARDS_FILE");
    if (!boardsFile.isEmpty()) {
        qWarning("Using the simulated boards listed in %s from VTINST_SIMULATED_BOARDS_FILE.",
                 boardsFile.toUtf8().constData());
        config.extraBoardsFile = boardsFile;
    }
    return config;
}

} // namespace vtinst
