#include "ImageButton.h"

#include "Pictures.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>

ImageButton::ImageButton(const QString &imagePath,
                         const QString &objectName,
                         QWidget *parent,
                         const QSize *iconSize)
    : QPushButton(QString(), parent)
{
    const QPixmap pixmap = loadPicture(imagePath);
    setIcon(QIcon(pixmap));
    setIconSize(iconSize ? *iconSize : QSize(pixmap.width(), pixmap.height()));
    setCursor(Qt::PointingHandCursor);
    setProperty("class", QStringLiteral("ImageButton"));
    setObjectName(objectName);
    setAutoDefault(false);
}

void ImageButton::setDescription(const QString &text)
{
    setAccessibleName(text);
    setToolTip(text);
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && isVisible() && isEnabled()) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
