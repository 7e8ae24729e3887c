#pragma once

#include "StyleSheet.h"

#include <QApplication>

// Dresses the test's widgets with the program's own style sheet, for tests
// that check its effects; false when the sheet cannot be read.
inline bool applyProgramStyleSheet()
{
    const QString sheet = vtinst::programStyleSheet();
    if (sheet.isNull())
        return false;
    qApp->setStyleSheet(sheet);
    return true;
}
