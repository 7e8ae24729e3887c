#include "TarnelTestPage3.h"

#include "Button.h"

#include <QGridLayout>
#include <QLabel>

TarnelTestPage3::TarnelTestPage3(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setLayout(m_layout);

    m_title = new QLabel(
        tr("Your Tarnel model is %1").arg(vtinst::binaryDisplayName(vtinst::UNKNOWN)), this);
    m_title->setObjectName(QStringLiteral("tarnel-test__title"));
    // Longer languages wrap the title instead of cutting it; it takes the
    // whole row, so that it gets the height for its width.
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);

    m_thanks = new QLabel(tr("Thank you for completing the test, now you'll be able to "
                             "install the correct firmware version for your Tarnel."),
                          this);
    m_thanks->setObjectName(QStringLiteral("tarnel-test__overview"));
    m_thanks->setWordWrap(true);
    m_thanks->setAlignment(Qt::AlignCenter);

    m_okButton = new Button(tr("OK"), QStringLiteral("tarnel-test__ok-btn"), this);

    // Row 0 stays empty.
    m_layout->addWidget(m_title, 1, 0);
    m_layout->addWidget(m_thanks, 2, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_okButton, 3, 0, Qt::AlignHCenter);
}

void TarnelTestPage3::fwVerChosen(vtinst::BinaryVersion version)
{
    m_title->setText(tr("Your Tarnel model version is %1").arg(vtinst::binaryDisplayName(version)));
}
