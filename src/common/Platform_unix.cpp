#include "Platform.h"

#include "Common.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void releaseReadOnlyPages(const void *data, qint64 size)
{
    const auto page = quintptr(::sysconf(_SC_PAGESIZE));
    const quintptr start = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    // The pages map the executable and are never written, so dropping them
    // loses nothing: a later read faults them in from the file again.
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

void releaseFreedMemory()
{
#ifdef __GLIBC__
    // glibc keeps freed blocks of the heap's top for later allocations; a
    // one-off read of megabytes would stay resident for good.
    ::malloc_trim(0);
#endif
}

bool makeWritable(const QString &path)
{
    // Changed through a descriptor opened without following a link, so the
    // permissions of a file outside the data directory are never touched.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    const bool done = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                      && ::fchmod(fd, (status.st_mode & 07777) | S_IWUSR) == 0;
    ::close(fd);
    return done;
}

QString replaceFile(const QString &path, const QByteArray &data)
{
    const QByteArray target = QFile::encodeName(path);
    // mkstemp creates a new file and never opens an existing one or a link.
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return qt_error_string(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return qt_error_string(error);
    };
    for (qsizetype written = 0; written < data.size();) {
        const ssize_t count = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        written += count;
    }
    // Readable by all, as a copied file would be; written on disk before the
    // rename makes it the image.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return qt_error_string(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return qt_error_string(error);
    }
    return QString();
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
    return lookUpFlashTool(
        {vtinst::appDataDir().absolutePath(), QCoreApplication::applicationDirPath(), {}});
}

QString lookUpFlashTool(const FlashToolPlaces &places)
{
    // The process start does not look in the current directory or beside the
    // program, so these two go by their full paths.
    const QString packagedTool = QDir(places.programDir)
                                     .filePath(QLatin1String(vtinst::settings::packagedToolDir)
                                               + QLatin1String("/esptool"));
    for (const QString &path : {QDir(places.dataDir).filePath(QStringLiteral("esptool")), packagedTool}) {
        const QFileInfo tool(path);
        if (tool.isFile() && tool.isExecutable())
            return QDir::cleanPath(tool.absoluteFilePath());
    }
    for (const QString &name : {QStringLiteral("esptool"), QStringLiteral("esptool.py")}) {
        const QString found = QStandardPaths::findExecutable(name, places.searchPath);
        if (!found.isEmpty())
            return found;
    }
    return QStringLiteral("esptool");
}

} // namespace platform
