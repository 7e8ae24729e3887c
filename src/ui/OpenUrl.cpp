#include "OpenUrl.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace vtinst {

void openURL(const QString &url)
{
    qInfo() << "Opening URL" << url;
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

} // namespace vtinst
