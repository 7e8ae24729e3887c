#include "TarnelTestPage1.h"

#include "Button.h"

#include <QGridLayout>
#include <QLabel>

TarnelTestPage1::TarnelTestPage1(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setLayout(m_layout);

    m_title = new QLabel(tr("How to differentiate between Tarnel versions?"), this);
    m_title->setObjectName(QStringLiteral("tarnel-test__title"));
    // Longer languages wrap the title instead of cutting it; it takes the
    // whole row, so that it gets the height for its width.
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);

    m_overview = new QLabel(
        tr("The following simple test will allow us to understand which version "
           "of the Tarnel you have and choose appropriate update. In this test you "
           "will choose between %n versions of the Tarnel.",
           nullptr,
           3),
        this);
    m_overview->setObjectName(QStringLiteral("tarnel-test__overview"));
    m_overview->setWordWrap(true);
    m_overview->setAlignment(Qt::AlignCenter);

    m_startButton = new Button(tr("Start Test"), QStringLiteral("tarnel-test__start-button"), this);

    m_layout->addWidget(m_title, 0, 0);
    m_layout->addWidget(m_overview, 1, 0, Qt::AlignCenter);
    m_layout->addWidget(m_startButton, 2, 0, Qt::AlignCenter);
}
