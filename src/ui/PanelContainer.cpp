#include "PanelContainer.h"

#include "AltTarnelPanel.h"
#include "HomePanel.h"
#include "LandingPanel.h"

#include <QApplication>
#include <QDebug>

PanelContainer::PanelContainer(QWidget *parent)
    : QStackedWidget(parent)
    , m_landingPanel(new LandingPanel(this))
    , m_homePanel(new HomePanel(this))
    , m_altTarnelPanel(new AltTarnelPanel(this))
{
    setObjectName(QStringLiteral("panel-container"));

    // The stack index equals the vtinst::Panel value.
    addWidget(m_landingPanel);
    addWidget(m_homePanel);
    addWidget(m_altTarnelPanel);
    setCurrentWidget(m_landingPanel);

    connectSignals();
}

void PanelContainer::setPanel(vtinst::Panel panel)
{
    switch (panel) {
    case vtinst::LANDING:
        showPanel(m_landingPanel);
        break;
    case vtinst::HOME:
        showPanel(m_homePanel);
        break;
    case vtinst::ALT_TARNEL:
        showPanel(m_altTarnelPanel);
        break;
    default:
        return;
    }
    emit panelChanged(panel);
}

void PanelContainer::goToHomePanel()
{
    showPanel(m_homePanel);
    emit panelChanged(vtinst::HOME);
}

void PanelContainer::showPanel(QWidget *panel)
{
    // The stack would hand the focus of the page it hides to the next widget
    // of the window (the footer's logo) and then to the new page: a screen
    // reader would speak both. The focus goes straight to the new page.
    QWidget *focus = QApplication::focusWidget();
    const bool focusOnPage = focus && currentWidget() && currentWidget()->isAncestorOf(focus);
    if (focusOnPage)
        focus->clearFocus();
    setCurrentWidget(panel);
    if (!focusOnPage)
        return;
    if (panel == m_homePanel) {
        m_homePanel->focusControl();
        return;
    }
    for (QWidget *next = panel->nextInFocusChain(); panel->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(panel)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PanelContainer::onInstallerStatusChange(vtinst::InstallerStatus status)
{
    qDebug("PanelContainer: on installer status change");
    switch (status) {
    case vtinst::READY:
        m_homePanel->showOnly(HomePanel::UpgradeButton);
        break;
    case vtinst::UPGRADING_FIRMWARE:
        m_homePanel->showOnly(HomePanel::ProgressBar);
        break;
    default:
        m_homePanel->showOnly(HomePanel::NoControl);
        break;
    }
}

void PanelContainer::onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString text)
{
    switch (type) {
    case vtinst::SUCCESS:
    case vtinst::ERROR:
        m_homePanel->showResult(text);
        break;
    case vtinst::PROGRESS: {
        // The bar ignores values outside its range and would keep showing
        // the last one; anything but a percentage shows as 0.
        bool isNumber = false;
        const int percent = text.toInt(&isNumber);
        const bool inRange = isNumber && percent >= 0 && percent <= 100;
        m_homePanel->setProgress(inRange ? percent : 0);
        break;
    }
    case vtinst::INFO:
        break;
    }
}

void PanelContainer::onFirmwareFilenameChanged(const QString &fileName)
{
    m_homePanel->onFirmwareFilenameChanged(fileName);
}

void PanelContainer::connectSignals()
{
    connect(m_landingPanel,
            &LandingPanel::landingOKBtnClicked,
            this,
            &PanelContainer::goToHomePanel);
    connect(m_homePanel, &HomePanel::upgradeClicked, this, [this] {
        emit upgradeBtnClicked();
        m_homePanel->hideUpgradeButton();
    });
    connect(m_homePanel, &HomePanel::tarnelTestClicked, this, &PanelContainer::tarnelTestBtnClicked);
    connect(m_homePanel, &HomePanel::okClicked, this, &PanelContainer::homeOkBtnClicked);
    connect(m_altTarnelPanel,
            &AltTarnelPanel::boardChosen,
            this,
            &PanelContainer::altTarnelBtnClicked);
}
