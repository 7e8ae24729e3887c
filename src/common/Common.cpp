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

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the "%XX" escapes of a URL path. Qt's own decoder also reads a
// "%" that has no two hex digits after it, and so eats into the name
// ("%.bin" would lose its suffix); here such a "%" stays as it is.
QString decodePercent(const QString &text)
{
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '%' && i + 2 < in.size() && hexDigit(in.at(i + 1)) >= 0
            && hexDigit(in.at(i + 2)) >= 0) {
            out.append(char(hexDigit(in.at(i + 1)) * 16 + hexDigit(in.at(i + 2))));
            i += 2;
        } else {
            out.append(in.at(i));
        }
    }
    return QString::fromUtf8(out);
}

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
        rest = decodePercent(rest.mid(scheme.size()));
    }
    // Qt reads a name with a leading colon as one of its resources, while
    // the flashing tool reads it as a file in the current folder.
    if (rest.startsWith(QLatin1Char(':')))
        rest.prepend(QLatin1String("./"));
    // No file name holds a NUL, and Qt refuses to resolve one that does
    // (some it even shortens to a different, relative name). Such a name
    // stays whole, below the current folder, so that it still names no file.
    if (rest.contains(QChar(0)))
        return QDir::isAbsolutePath(rest) ? rest : QDir::currentPath() + QLatin1Char('/') + rest;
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
