#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vtinst {

QStringList loadTranslations(QCoreApplication &app)
{
    // QLocale::system() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    const QLocale locale = QLocale::system();
    QStringList said{QStringLiteral("User interface languages: %1")
                         .arg(locale.uiLanguages().join(u','))};
    auto *program = new QTranslator(&app);
    if (!program->load(locale,
                       QStringLiteral("vantor-installer"),
                       QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
        delete program;
        said.append(QStringLiteral("No translation for these languages; the texts stay English."));
        return said;
    }
    QCoreApplication::installTranslator(program);
    said.append(QStringLiteral("Loaded the translation %1.").arg(program->filePath()));
    // Qt's own texts (the context menu of a text, standard buttons), where
    // the system has them installed.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale,
                 QStringLiteral("qtbase"),
                 QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        said.append(QStringLiteral("Loaded Qt's translation %1.").arg(qt->filePath()));
    } else {
        delete qt;
        said.append(QStringLiteral("Qt's own translation for these languages is not installed."));
    }
    return said;
}

} // namespace vtinst
