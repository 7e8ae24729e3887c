#pragma once

#include <QApplication>
#include <QFile>

// Applies the program's own style sheet, for tests that check its effects.
inline bool applyProgramStyleSheet()
{
    QFile file(QStringLiteral(":/assets/qstyle.css"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}
