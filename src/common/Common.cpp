#include "Common.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#if defined(__MINGW64_VERSION_MAJOR)
#define VTINST_CRT_MAJOR __MINGW64_VERSION_MAJOR
#define VTINST_CRT_MINOR __MINGW64_VERSION_MINOR
#elif defined(__GLIBC__)
#define VTINST_CRT_MAJOR __GLIBC__
#define VTINST_CRT_MINOR __GLIBC_MINOR__
#else
#define VTINST_CRT_MAJOR 0
#define VTINST_CRT_MINOR 0
#endif

namespace {

// Registered before main() runs, so queued connections and QVariant know them.
const int metaTypesRegistered = [] {
    qRegisterMetaType<vtinst::BinaryVersion>("vtinst::BinaryVersion");
    qRegisterMetaType<vtinst::InstallerStatus>("vtinst::InstallerStatus");
    qRegisterMetaType<vtinst::FwUpgradeInfoType>("vtinst::FwUpgradeInfoType");
    qRegisterMetaType<vtinst::Panel>("vtinst::Panel");
    return 0;
}();

} // namespace

// The word MinGW64 is part of the format whatever the toolchain; the support
// team reads these strings from logs of every platform alike.
const QString buildInfo = QStringLiteral("%1 %2 MinGW64 %3.%4")
                              .arg(QStringLiteral(__DATE__))
                              .arg(QStringLiteral(__TIME__))
                              .arg(VTINST_CRT_MAJOR)
                              .arg(VTINST_CRT_MINOR);

QString binaryFilename(vtinst::BinaryVersion version)
{
    switch (version) {
    case vtinst::TARNEL:
        return QStringLiteral("VantorApp.ino.bin");
    case vtinst::MORVANE:
        return QStringLiteral("morvane.bin");
    case vtinst::TILSOR:
        return QStringLiteral("tilsor.bin");
    case vtinst::PERILO:
        return QStringLiteral("perilo.bin");
    case vtinst::UNKNOWN:
        break;
    }
    return QStringLiteral("unknown_filename");
}

QString binaryDisplayName(vtinst::BinaryVersion version)
{
    switch (version) {
    case vtinst::TARNEL:
        return QStringLiteral("Tarnel");
    case vtinst::MORVANE:
        return QStringLiteral("Morvane");
    case vtinst::TILSOR:
        return QStringLiteral("Tilsor");
    case vtinst::PERILO:
        return QStringLiteral("Perilo");
    case vtinst::UNKNOWN:
        break;
    }
    return QString();
}

QString installerStatusName(vtinst::InstallerStatus status)
{
    switch (status) {
    case vtinst::LOADING:
        return QStringLiteral("LOADING");
    case vtinst::READY:
        return QStringLiteral("READY");
    case vtinst::UPDATING:
        return QStringLiteral("UPDATING");
    case vtinst::FETCHING_DATA:
        return QStringLiteral("FETCHING_DATA");
    case vtinst::UPGRADING_FIRMWARE:
        return QStringLiteral("UPGRADING_FIRMWARE");
    }
    return QString();
}

QDir appDataDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

void openURL(const QString &url)
{
    qInfo() << "Opening URL" << url;
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString toAbsolutePath(const QString &path)
{
    static const QString scheme = QStringLiteral("file://");
    QString rest = path;
    if (rest.startsWith(scheme)) {
        // File managers put percent-encoded URLs into drags ("%20" for a space).
        rest = QUrl::fromPercentEncoding(rest.mid(scheme.size()).toUtf8());
    }
    return QDir(rest).absolutePath();
}

QVersionNumber parseVersion(const QString &text)
{
    QList<int> segments;
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (const QString &piece : pieces)
        segments.append(piece.toInt());
    return QVersionNumber(segments);
}
