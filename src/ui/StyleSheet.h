#pragma once

#include <QString>

namespace vtinst {

// The program's style sheet, ":/assets/qstyle.css", read as UTF-8; a null
// string when it cannot be read. The program, its tests and the preview
// tool all dress their widgets with it.
QString programStyleSheet();

} // namespace vtinst
