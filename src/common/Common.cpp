#include "Common.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>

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

namespace vtinst {

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<BinaryVersion>("BinaryVersion");
        qRegisterMetaType<InstallerStatus>("InstallerStatus");
        qRegisterMetaType<FwUpgradeInfoType>("FwUpgradeInfoType");
        qRegisterMetaType<Panel>("Panel");
        return true;
    }();
    Q_UNUSED(registered);
}

QString buildInfo()
{
    // The word MinGW64 is part of the format whatever the toolchain; the
    // support team reads these strings from logs of every platform alike.
    static const QString info = QStringLiteral("%1 %2 MinGW64 %3.%4")
                                    .arg(QStringLiteral(__DATE__))
                                    .arg(QStringLiteral(__TIME__))
                                    .arg(VTINST_CRT_MAJOR)
                                    .arg(VTINST_CRT_MINOR);
    return info;
}

QString binaryFilename(BinaryVersion version)
{
    switch (version) {
    case TARNEL:
        return QStringLiteral("VantorApp.ino.bin");
    case MORVANE:
        return QStringLiteral("morvane.bin");
    case TILSOR:
        return QStringLiteral("tilsor.bin");
    case PERILO:
        return QStringLiteral("perilo.bin");
    case UNKNOWN:
        break;
    }
    return QStringLiteral("unknown_filename");
}

QString binaryDisplayName(BinaryVersion version)
{
    switch (version) {
    case TARNEL:
        return QStringLiteral("Tarnel");
    case MORVANE:
        return QStringLiteral("Morvane");
    case TILSOR:
        return QStringLiteral("Tilsor");
    case PERILO:
        return QStringLiteral("Perilo");
    case UNKNOWN:
        break;
    }
    return QString();
}

QString installerStatusName(InstallerStatus status)
{
    switch (status) {
    case LOADING:
        return QStringLiteral("LOADING");
    case READY:
        return QStringLiteral("READY");
    case UPDATING:
        return QStringLiteral("UPDATING");
    case FETCHING_DATA:
        return QStringLiteral("FETCHING_DATA");
    case UPGRADING_FIRMWARE:
        return QStringLiteral("UPGRADING_FIRMWARE");
    }
    return QString();
}

QDir appDataDir()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The XDG rules say that a relative XDG_DATA_HOME is to be ignored; taken
    // as it is, it would name another folder after every change of the
    // current directory. Without it the location is below the home folder.
    if (!QDir::isAbsolutePath(path)) {
        path = QDir::homePath() + QLatin1String("/.local/share");
        for (const QString &part :
             {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
            if (!part.isEmpty())
                path += QLatin1Char('/') + part;
        }
    }
#endif
    return QDir(path);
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

} // namespace vtinst
