#pragma once

#include <QIconEngine>
#include <QSize>
#include <QString>

// An icon of one picture file that decodes the picture each time a pixmap of
// it is asked for, and keeps none. A window icon is asked for only when a
// window is made, so its decoded pixels (256 KiB for 256 x 256) need not stay
// in memory for the program's whole life, as QIcon's own engine keeps them.
class PictureIconEngine : public QIconEngine
{
public:
    // The picture at path, whose size (read from its header) is size.
    PictureIconEngine(const QString &path, const QSize &size);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString m_path;
    QSize m_size;
};
