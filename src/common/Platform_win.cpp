#include "Platform.h"

#include <QDir>
#include <QSaveFile>

#include <windows.h>

namespace platform {

void releaseReadOnlyPages(const void *data, qint64 size)
{
    // Windows trims a process's unused pages from its working set by itself.
    Q_UNUSED(data);
    Q_UNUSED(size);
}

void releaseFreedMemory()
{
    // The same: the system trims the working set when memory is wanted.
}

bool makeWritable(const QString &path)
{
    // Clear only the read-only attribute and keep every other one.
    const QString nativePath = QDir::toNativeSeparators(path);
    const auto native = reinterpret_cast<const wchar_t *>(nativePath.utf16());
    const DWORD attributes = GetFileAttributesW(native);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return SetFileAttributesW(native, attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

QString replaceFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return file.errorString();
    return QString();
}

QString fileManagerProgram()
{
    return QStringLiteral("explorer");
}

QString downloadLinkKey()
{
    return QStringLiteral("windows");
}

QString flashToolProgram()
{
    // Found by bare name in the current directory, the data directory.
    return QStringLiteral("esptool.exe");
}

} // namespace platform
