#pragma once

#include <QStringList>

class QCoreApplication;

namespace vtinst {

// Installs the program's translation for the system's languages
// (QLocale::system(), so LANGUAGE and LANG count) and, where installed, Qt's
// own for its standard texts. The translators are children of app. Returns
// what was chosen, as log lines; the caller logs them once its log is set up.
QStringList loadTranslations(QCoreApplication &app);

} // namespace vtinst
