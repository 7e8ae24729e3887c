#include "TarnelTestPage1.h"

#include "Button.h"

#include <QGridLayout>
#include <QLabel>

TarnelTestPage1::TarnelTestPage1(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setLayout(m_layout);

    m_title = new QLabel(QStringLiteral("How to differentiate between Tarnel versions?"), this);
    m_title->setObjectName(QStringLiteral("tarnel-test__title"));

    m_overview = new QLabel(
        QStringLiteral("The following simple test will allow us to understand which version "
                       "of the Tarnel you have and choose appropriate update. In this test you "
                       "will choose between 3 versions of the Tarnel."),
        this);
    m_overview->setObjectName(QStringLiteral("tarnel-test__overview"));
    m_overview->setWordWrap(true);
    m_overview->setAlignment(Qt::AlignCenter);

    m_startButton = new Button(QStringLiteral("Start Test"),
                               QStringLiteral("tarnel-test__start-button"),
                               this);

    m_layout->addWidget(m_title, 0, 0, Qt::AlignCenter);
    m_layout->addWidget(m_overview, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_startButton, 2, 0, Qt::AlignCenter);
}
