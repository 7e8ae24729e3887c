#include "Button.h"

Button::Button(const QString &text, const QString &objectName, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setProperty("class", QStringLiteral("button"));
    setObjectName(objectName);
}
