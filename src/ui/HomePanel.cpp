#include "HomePanel.h"

#include "Button.h"

#include <QGridLayout>
#include <QProgressBar>

HomePanel::HomePanel(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_upgradeButton(new Button(QStringLiteral("Upgrade Robot's Firmware"),
                                 QStringLiteral("upgrade-button"),
                                 this))
    , m_okButton(new Button(QStringLiteral("OK"), QStringLiteral("home-ok-button"), this))
    , m_progressBar(new QProgressBar(this))
    , m_tarnelTestButton(new Button(QStringLiteral("What's my Tarnel version?"),
                                    QStringLiteral("tarnel-test-button"),
                                    this))
{
    setObjectName(QStringLiteral("home-panel"));

    m_okButton->hide();
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->addWidget(m_upgradeButton, 0, 0, Qt::AlignCenter);
    m_layout->addWidget(m_okButton, 0, 0, Qt::AlignCenter);
    m_layout->addWidget(m_progressBar, 0, 0, Qt::AlignCenter);
    m_layout->addWidget(m_tarnelTestButton, 1, 0, Qt::AlignCenter);

    connect(m_upgradeButton, &QPushButton::clicked, this, &HomePanel::upgradeClicked);
    connect(m_okButton, &QPushButton::clicked, this, &HomePanel::okClicked);
    connect(m_tarnelTestButton, &QPushButton::clicked, this, &HomePanel::tarnelTestClicked);
}

void HomePanel::showOnly(Control control)
{
    m_upgradeButton->setVisible(control == UpgradeButton);
    m_okButton->setVisible(control == OkButton);
    m_progressBar->setVisible(control == ProgressBar);
}

void HomePanel::hideUpgradeButton()
{
    m_upgradeButton->hide();
}

void HomePanel::setProgress(int percent)
{
    m_progressBar->setValue(percent);
}
