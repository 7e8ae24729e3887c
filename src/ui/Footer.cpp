#include "Footer.h"

#include "ImageButton.h"
#include "OpenUrl.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

Footer::Footer(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_versionLabel(new QLabel(QCoreApplication::applicationVersion(), this))
    , m_holmoraLogo(
          new ImageButton(QStringLiteral(":/assets/logo.png"), QStringLiteral("holmora-logo"), this))
    , m_fwVersionLabel(new QLabel(tr("latest"), this))
    , m_altTarnelButton(new QPushButton(tr("Other boards"), this))
{
    setObjectName(QStringLiteral("footer"));
    m_versionLabel->setObjectName(QStringLiteral("version-label"));
    m_fwVersionLabel->setObjectName(QStringLiteral("fw-version-label"));
    // A file name is the user's or the server's text, shown as typed.
    m_fwVersionLabel->setTextFormat(Qt::PlainText);
    m_holmoraLogo->setDescription(tr("Holmora web site"));
    // A firmware path can be far wider than the fixed-size window: it must
    // not widen the footer, and the end of the path (the file) stays visible.
    m_fwVersionLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_fwVersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A small link under the firmware label, the way to the Tilsor/Perilo
    // choice. It shares the logo's height, so the footer grows no taller.
    m_altTarnelButton->setObjectName(QStringLiteral("alt-tarnel-button"));
    m_altTarnelButton->setCursor(Qt::PointingHandCursor);

    m_layout->addWidget(m_versionLabel, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    m_layout->addWidget(m_holmoraLogo, 0, 1, 2, 1, Qt::AlignCenter);
    m_layout->addWidget(m_fwVersionLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(m_altTarnelButton, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Equal side columns keep the logo in the middle whatever the labels hold.
    m_layout->setColumnStretch(0, 1);
    m_layout->setColumnStretch(2, 1);

    connect(m_holmoraLogo, &QPushButton::clicked, this, &Footer::onHolmoraLogoClicked);
    connect(m_altTarnelButton, &QPushButton::clicked, this, &Footer::emitAltTaBtnClicked);
}

void Footer::onFirmwareFilenameChanged(QString version)
{
    m_fwVersionLabel->setText(version);
    // A tooltip takes anything that looks like markup as rich text; an
    // escaped text in a paragraph that keeps blanks shows exactly as typed.
    m_fwVersionLabel->setToolTip(
        version.isEmpty()
            ? QString()
            : QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(version.toHtmlEscaped()));
}

void Footer::onPanelChanged(vtinst::Panel panel)
{
    // The footer looks the same on every panel.
    Q_UNUSED(panel);
}

void Footer::onHolmoraLogoClicked()
{
    vtinst::openURL(QString::fromUtf8(vtinst::settings::makerUrl));
}

void Footer::emitAltTaBtnClicked()
{
    emit altTarnelBtnClicked();
}
