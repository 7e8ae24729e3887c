#include "LandingPanel.h"

#include "Button.h"
#include "Common.h"
#include "ImageButton.h"
#include "OpenUrl.h"
#include "Settings.h"

#include <QGridLayout>

LandingPanel::LandingPanel(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_iosButton(new ImageButton(QStringLiteral(":/assets/ios-appstore.png"),
                                  QStringLiteral("ios-button"),
                                  this))
    , m_androidButton(new ImageButton(QStringLiteral(":/assets/android-store.png"),
                                      QStringLiteral("android-button"),
                                      this))
    , m_okButton(new Button(tr("OK"), QStringLiteral("landing-ok-button"), this))
{
    setObjectName(QStringLiteral("landing-panel"));
    m_iosButton->setDescription(tr("Download on the App Store"));
    m_androidButton->setDescription(tr("Get it on Google Play"));

    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->setSpacing(40);
    m_layout->addWidget(m_iosButton, 0, 0, Qt::AlignRight | Qt::AlignTop);
    m_layout->addWidget(m_androidButton, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    m_layout->addWidget(m_okButton, 1, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);

    // The keyboard starts on OK, the way on; the store badges come after it.
    setTabOrder(m_okButton, m_iosButton);
    setTabOrder(m_iosButton, m_androidButton);
    m_okButton->setFocus();

    connect(m_okButton, &QPushButton::clicked, this, &LandingPanel::emitOKBtnClicked);
    connect(m_iosButton, &QPushButton::clicked, this, &LandingPanel::onIosBtnClicked);
    connect(m_androidButton, &QPushButton::clicked, this, &LandingPanel::onAndroidBtnClicked);
}

void LandingPanel::emitOKBtnClicked()
{
    emit landingOKBtnClicked();
}

void LandingPanel::onIosBtnClicked()
{
    vtinst::openURL(QString::fromUtf8(vtinst::settings::iosStoreUrl));
}

void LandingPanel::onAndroidBtnClicked()
{
    vtinst::openURL(QString::fromUtf8(vtinst::settings::androidStoreUrl));
}
