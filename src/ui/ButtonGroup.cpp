#include "ButtonGroup.h"

#include "Button.h"
#include "ImageButton.h"

#include <QGridLayout>

ButtonGroup::ButtonGroup(const QString &leftImagePath,
                         const QString &rightImagePath,
                         const QString &leftCaption,
                         const QString &rightCaption,
                         QWidget *parent)
    : QWidget(parent)
    , layout(new QGridLayout(this))
{
    const QSize drawingSize(127, 243);
    leftImage = new ImageButton(leftImagePath, QStringLiteral("tarnel-left"), this, &drawingSize);
    rightImage = new ImageButton(rightImagePath, QStringLiteral("tarnel-right"), this, &drawingSize);
    leftButton = new Button(leftCaption, QStringLiteral("tarnel-left-btn"), this);
    rightButton = new Button(rightCaption, QStringLiteral("tarnel-right-btn"), this);

    layout->addWidget(leftImage, 0, 0, Qt::AlignHCenter);
    layout->addWidget(rightImage, 0, 1, Qt::AlignHCenter);
    layout->addWidget(leftButton, 1, 0, Qt::AlignHCenter);
    layout->addWidget(rightButton, 1, 1, Qt::AlignHCenter);
}
