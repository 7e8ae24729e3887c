#include "StyleSheet.h"

#include <QFile>

namespace vtinst {

QString programStyleSheet()
{
    QFile file(QStringLiteral(":/assets/qstyle.css"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace vtinst
