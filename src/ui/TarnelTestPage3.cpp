#include "TarnelTestPage3.h"

#include "Button.h"

#include <QGridLayout>
#include <QLabel>

TarnelTestPage3::TarnelTestPage3(QWidget *parent)
    : QWidget(parent)
    , layout(new QGridLayout(this))
{
    setLayout(layout);

    title = new QLabel(QStringLiteral("Your Tarnel model is ")
                           + vtinst::binaryDisplayName(vtinst::UNKNOWN),
                       this);
    title->setObjectName(QStringLiteral("tarnel-test__title"));

    thanks = new QLabel(QStringLiteral("Thank you for completing the test, now you'll be able to "
                                       "install the correct firmware version for your Tarnel."),
                        this);
    thanks->setObjectName(QStringLiteral("tarnel-test__overview"));
    thanks->setWordWrap(true);
    thanks->setAlignment(Qt::AlignCenter);

    okButton = new Button(QStringLiteral("OK"), QStringLiteral("tarnel-test__ok-btn"), this);

    // Row 0 stays empty.
    layout->addWidget(title, 1, 0, Qt::AlignHCenter);
    layout->addWidget(thanks, 2, 0, Qt::AlignHCenter);
    layout->addWidget(okButton, 3, 0, Qt::AlignHCenter);
}

void TarnelTestPage3::fwVerChosen(vtinst::BinaryVersion version)
{
    title->setText(QStringLiteral("Your Tarnel model version is ")
                   + vtinst::binaryDisplayName(version));
}
