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
    , m_layout(new QGridLayout(this))
{
    const QSize drawingSize(127, 243);
    m_leftImage = new ImageButton(leftImagePath, QStringLiteral("tarnel-left"), this, &drawingSize);
    m_rightImage = new ImageButton(rightImagePath,
                                   QStringLiteral("tarnel-right"),
                                   this,
                                   &drawingSize);
    // A drawing gives the same answer as the caption under it. Tab passes
    // over the drawings, so a screen reader speaks each answer once; a
    // click still focuses them.
    m_leftImage->setDescription(leftCaption);
    m_rightImage->setDescription(rightCaption);
    m_leftImage->setFocusPolicy(Qt::ClickFocus);
    m_rightImage->setFocusPolicy(Qt::ClickFocus);
    m_leftButton = new Button(leftCaption, QStringLiteral("tarnel-left-btn"), this);
    m_rightButton = new Button(rightCaption, QStringLiteral("tarnel-right-btn"), this);

    m_layout->addWidget(m_leftImage, 0, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_rightImage, 0, 1, Qt::AlignHCenter);
    m_layout->addWidget(m_leftButton, 1, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_rightButton, 1, 1, Qt::AlignHCenter);
}
