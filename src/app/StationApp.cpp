#include "StationApp.h"

#include "Installer.h"
#include "Settings.h"
#include "Station.h"
#include "StationWindow.h"
#include "StyleSheet.h"
#include "TerminationSignals.h"
#include "Translations.h"

#include <QMessageBox>

StationApp::StationApp(int &argc, char **argv, const vtinst::AppConfig &config)
    : QApplication(argc, argv)
    , m_station(new Station(this, config, QStringLiteral("station")))
{
    setDesktopFileName(QString::fromUtf8(vtinst::settings::appId));
    for (const QString &line : vtinst::loadTranslations(*this))
        qInfo("%s", qUtf8Printable(line));
    const QString sheet = vtinst::programStyleSheet();
    if (sheet.isNull())
        qCritical("Couldn't open stylesheet file.");
    else
        setStyleSheet(sheet);
}

bool StationApp::start()
{
    if (!m_station->canLock()) {
        qWarning("The station does not start: it could not take the upgrade lock.");
        QMessageBox::warning(nullptr,
                             tr("Zarirar Installer: write many robots"),
                             Installer::lockRefusal(m_station->lockResult()));
        return false;
    }
    m_window = new StationWindow(m_station);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
    m_station->startPolling();
    // A logout or kill ends the station as closing it does, without the
    // question: the writes are ended and can be done again.
    connect(new TerminationSignals(this), &TerminationSignals::received, this, [](int number) {
        qWarning("The station received %s; it closes.",
                 qUtf8Printable(TerminationSignals::name(number)));
        quit();
    });
    return true;
}
