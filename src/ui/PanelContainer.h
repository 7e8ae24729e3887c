#pragma once

#include "Common.h"

#include <QStackedWidget>

class AltTarnelPanel;
class HomePanel;
class LandingPanel;

// The panel area of the main widget: a stack of the landing, home and
// alternative board panels, indexed by vtinst::Panel. Turns installer
// statuses and upload reports into the home panel's buttons and progress.
class PanelContainer : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PanelContainer(QWidget *parent = nullptr);

    void setPanel(vtinst::Panel panel);

signals:
    void panelChanged(vtinst::Panel panel);
    void upgradeBtnClicked();
    void homeOkBtnClicked();
    void altTarnelBtnClicked(vtinst::BinaryVersion version);
    void tarnelTestBtnClicked();

public slots:
    void goToHomePanel();
    void onInstallerStatusChange(vtinst::InstallerStatus status);
    void onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString text);
    void onFirmwareFilenameChanged(const QString &fileName);

private:
    void showPanel(QWidget *panel);
    void connectSignals();

    LandingPanel *m_landingPanel;
    HomePanel *m_homePanel;
    AltTarnelPanel *m_altTarnelPanel;
};
