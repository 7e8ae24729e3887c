#include "Pictures.h"

#include "PictureIconEngine.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// False when there is no file to read, which the reader would only
// report with warnings.
bool prepareReader(QImageReader &reader, const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return true;
}

} // namespace

QPixmap loadPicture(const QString &path)
{
    QImageReader reader;
    if (!prepareReader(reader, path))
        return QPixmap();
    return QPixmap::fromImageReader(&reader);
}

QIcon loadIcon(const QString &path)
{
    QImageReader reader;
    QIcon icon;
    if (!prepareReader(reader, path))
        return icon;
    // One picture is decoded only when the icon is drawn or handed to the
    // window system, and not kept.
    if (reader.imageCount() <= 1) {
        const QSize size = reader.size();
        if (size.isValid())
            return QIcon(new PictureIconEngine(path, size));
    }
    QImage image;
    // read() takes the current picture; only jumpToNextImage() moves on.
    do {
        if (!reader.read(&image))
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}
