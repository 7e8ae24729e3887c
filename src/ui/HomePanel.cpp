#include "HomePanel.h"

#include "Button.h"
#include "Common.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

HomePanel::HomePanel(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_firmwareLabel(new QLabel(this))
    , m_upgradeButton(
          new Button(tr("Upgrade Robot's Firmware"), QStringLiteral("upgrade-button"), this))
    , m_okButton(new Button(tr("OK"), QStringLiteral("home-ok-button"), this))
    , m_progressBar(new QProgressBar(this))
    , m_tarnelTestButton(
          new Button(tr("What's my Tarnel version?"), QStringLiteral("tarnel-test-button"), this))
{
    setObjectName(QStringLiteral("home-panel"));

    m_firmwareLabel->setObjectName(QStringLiteral("firmware-label"));
    m_firmwareLabel->setTextFormat(Qt::PlainText);
    m_firmwareLabel->setAlignment(Qt::AlignCenter);
    m_firmwareLabel->setWordWrap(true);
    m_firmwareLabel->hide();

    m_okButton->hide();
    m_progressBar->setAccessibleName(tr("Firmware upload progress"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();

    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->addWidget(m_firmwareLabel, 0, 0);
    m_layout->addWidget(m_upgradeButton, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_okButton, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_progressBar, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_tarnelTestButton, 2, 0, Qt::AlignCenter);

    connect(m_upgradeButton, &QPushButton::clicked, this, &HomePanel::upgradeClicked);
    connect(m_okButton, &QPushButton::clicked, this, &HomePanel::okClicked);
    connect(m_tarnelTestButton, &QPushButton::clicked, this, &HomePanel::tarnelTestClicked);
}

void HomePanel::showOnly(Control control)
{
    QWidget *shown = nullptr;
    switch (control) {
    case UpgradeButton:
        shown = m_upgradeButton;
        break;
    case OkButton:
        shown = m_okButton;
        break;
    case ProgressBar:
        shown = m_progressBar;
        break;
    case NoControl:
        break;
    }
    // The control shown takes the focus before the others hide: hiding a
    // focused button would pass the focus on to the wizard's button below,
    // and a screen reader would speak that.
    if (shown) {
        shown->show();
        if (isVisible())
            shown->setFocus();
    }
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_upgradeButton, m_okButton, m_progressBar}) {
        if (widget != shown)
            widget->hide();
    }
}

void HomePanel::focusControl()
{
    // Not the wizard's button below, where Return would open the wizard.
    if (!m_okButton->isHidden())
        m_okButton->setFocus();
    else if (!m_progressBar->isHidden())
        m_progressBar->setFocus();
    else if (!m_upgradeButton->isHidden())
        m_upgradeButton->setFocus();
}

void HomePanel::showResult(const QString &result)
{
    // The keyboard moves to OK with the result: Orca speaks a focused
    // button's name and description.
    m_okButton->setAccessibleDescription(result);
    showOnly(OkButton);
}

void HomePanel::hideUpgradeButton()
{
    m_upgradeButton->hide();
}

void HomePanel::setProgress(int percent)
{
    m_progressBar->setValue(percent);
}

void HomePanel::onFirmwareFilenameChanged(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    QString text;
    for (const vtinst::BinaryVersion board : {vtinst::MORVANE, vtinst::TILSOR, vtinst::PERILO}) {
        if (name == vtinst::binaryFilename(board))
            text = tr("Firmware for the %1 board").arg(vtinst::binaryDisplayName(board));
    }
    if (text.isEmpty() && !name.isEmpty() && name != vtinst::binaryFilename(vtinst::TARNEL))
        text = tr("Firmware from your own file");
    m_firmwareLabel->setText(text);
    m_firmwareLabel->setVisible(!text.isEmpty());
}
