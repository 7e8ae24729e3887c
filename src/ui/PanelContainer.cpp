#include "PanelContainer.h"

#include "AltTarnelPanel.h"
#include "Button.h"
#include "HomePanel.h"
#include "ImageButton.h"
#include "LandingPanel.h"

#include <QDebug>
#include <QProgressBar>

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
        setCurrentWidget(m_landingPanel);
        break;
    case vtinst::HOME:
        setCurrentWidget(m_homePanel);
        break;
    case vtinst::ALT_TARNEL:
        setCurrentWidget(m_altTarnelPanel);
        break;
    default:
        return;
    }
    emit panelChanged(panel);
}

void PanelContainer::goToHomePanel()
{
    setCurrentWidget(m_homePanel);
    emit panelChanged(vtinst::HOME);
}

void PanelContainer::onInstallerStatusChange(vtinst::InstallerStatus status)
{
    qDebug("PanelContainer: on installer status change");
    m_homePanel->m_upgradeButton->setVisible(status == vtinst::READY);
    m_homePanel->m_okButton->setVisible(false);
    m_homePanel->m_progressBar->setVisible(status == vtinst::UPGRADING_FIRMWARE);
}

void PanelContainer::onFwUpgradeInfo(vtinst::FwUpgradeInfoType type, QString text)
{
    switch (type) {
    case vtinst::SUCCESS:
    case vtinst::ERROR:
        m_homePanel->m_upgradeButton->setVisible(false);
        m_homePanel->m_okButton->setVisible(true);
        m_homePanel->m_progressBar->setVisible(false);
        break;
    case vtinst::PROGRESS: {
        // The bar ignores values outside its range and would keep showing
        // the last one; anything but a percentage shows as 0.
        bool isNumber = false;
        const int percent = text.toInt(&isNumber);
        const bool inRange = isNumber && percent >= 0 && percent <= 100;
        m_homePanel->m_progressBar->setValue(inRange ? percent : 0);
        break;
    }
    case vtinst::INFO:
        break;
    }
}

void PanelContainer::connectSignals()
{
    connect(m_landingPanel,
            &LandingPanel::landingOKBtnClicked,
            this,
            &PanelContainer::goToHomePanel);

    HomePanel *home = m_homePanel;
    connect(home->m_upgradeButton, &QPushButton::clicked, this, [this, home] {
        emit upgradeBtnClicked();
        home->m_upgradeButton->hide();
    });
    connect(home->m_tarnelTestButton,
            &QPushButton::clicked,
            this,
            &PanelContainer::tarnelTestBtnClicked);
    connect(home->m_okButton, &QPushButton::clicked, this, &PanelContainer::homeOkBtnClicked);

    connect(m_altTarnelPanel->m_tilsorButton, &QPushButton::clicked, this, [this] {
        qDebug("Tilsor button clicked");
        emit altTarnelBtnClicked(vtinst::TILSOR);
    });
    connect(m_altTarnelPanel->m_periloButton, &QPushButton::clicked, this, [this] {
        qDebug("Perilo button clicked");
        emit altTarnelBtnClicked(vtinst::PERILO);
    });
}
