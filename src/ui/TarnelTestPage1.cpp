#include "TarnelTestPage1.h"

#include "Button.h"

#include <QGridLayout>
#include <QLabel>

TarnelTestPage1::TarnelTestPage1(QWidget *parent)
    : QWidget(parent)
    , layout(new QGridLayout(this))
{
    setLayout(layout);

    title = new QLabel(QStringLiteral("How to differentiate between Tarnel versions?"), this);
    title->setObjectName(QStringLiteral("tarnel-test__title"));

    overview = new QLabel(
        QStringLiteral("The following simple test will allow us to understand which version "
                       "of the Tarnel you have and choose appropriate update. In this test you "
                       "will choose between 3 versions of the Tarnel."),
        this);
    overview->setObjectName(QStringLiteral("tarnel-test__overview"));
    overview->setWordWrap(true);
    overview->setAlignment(Qt::AlignCenter);

    startButton = new Button(QStringLiteral("Start Test"),
                             QStringLiteral("tarnel-test__start-button"),
                             this);

    layout->addWidget(title, 0, 0, Qt::AlignCenter);
    layout->addWidget(overview, 1, 0, Qt::AlignCenter);
    layout->addWidget(startButton, 2, 0, Qt::AlignCenter);
}
