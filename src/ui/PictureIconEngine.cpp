#include "PictureIconEngine.h"

#include "Pictures.h"

#include <QPainter>
#include <QPixmap>

PictureIconEngine::PictureIconEngine(const QString &path, const QSize &size)
    : m_path(path)
    , m_size(size)
{}

// The same picture serves every mode and state: the program shows this icon
// only as its windows' icon, which is never disabled or selected.
QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap picture = loadPicture(m_path);
    const QSize target = actualSize(size, mode, state);
    if (picture.isNull() || picture.size() == target)
        return picture;
    return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureIconEngine::paint(QPainter *painter,
                              const QRect &rect,
                              QIcon::Mode mode,
                              QIcon::State state)
{
    const QPixmap picture = pixmap(rect.size() * painter->device()->devicePixelRatio(),
                                   mode,
                                   state);
    if (picture.isNull())
        return;
    const QSize shown = picture.size() / painter->device()->devicePixelRatio();
    QRect target(QPoint(), shown);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
}

// As QIcon's own engine: never larger than the picture, and scaled down
// within the size asked for, keeping its proportions.
QSize PictureIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_size.width() <= size.width() && m_size.height() <= size.height())
        return m_size;
    return m_size.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {m_size};
}

QIconEngine *PictureIconEngine::clone() const
{
    return new PictureIconEngine(m_path, m_size);
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

bool PictureIconEngine::isNull()
{
    return m_size.isEmpty();
}
