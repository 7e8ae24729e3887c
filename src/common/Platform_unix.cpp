#include "Platform.h"

#include "Common.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

bool makeWritable(const QString &path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

QString fileManagerProgram()
{
    return QStringLiteral("xdg-open");
}

QString downloadLinkKey()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}

QString flashToolProgram()
{
    // A tool placed in the data directory by a packager or the user wins; the
    // process start does not look in the current directory, so it goes by
    // its full path.
    const QFileInfo local(vtinst::appDataDir().filePath(QStringLiteral("esptool")));
    if (local.isFile() && local.isExecutable())
        return local.absoluteFilePath();
    for (const QString &name : {QStringLiteral("esptool"), QStringLiteral("esptool.py")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QStringLiteral("esptool");
}

} // namespace platform
