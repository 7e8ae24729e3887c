#include "FocusedButton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

bool clickFocusedButton(QWidget *window, QKeyEvent *event)
{
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(window->focusWidget());
    if (!isReturn || !button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    event->accept();
    return true;
}
