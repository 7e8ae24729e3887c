#include "IClassName.h"

#include <QApplication>

QString IClassName::className() const
{
    return m_className;
}

void IClassName::setClassName(const QString &name)
{
    m_className = name;
    // Setting the sheet again re-polishes every widget, so class selectors
    // are evaluated anew against the new name.
    qApp->setStyleSheet(qApp->styleSheet());
}
