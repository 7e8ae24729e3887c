#include "Platform.h"

#include <QFile>

namespace platform {

bool makeWritable(const QString &path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
}

QString fileManagerProgram()
{
    return QStringLiteral("xdg-open");
}

} // namespace platform
