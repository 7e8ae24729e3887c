#include "TarnelTest.h"

#include "Button.h"
#include "ImageButton.h"
#include "TarnelTestPage1.h"
#include "TarnelTestPage2.h"
#include "TarnelTestPage3.h"

#include <QGridLayout>
#include <QStackedWidget>

TarnelTest::TarnelTest(QWidget *parent)
    : QDialog(parent)
    , m_layout(new QGridLayout(this))
{
    resize(920, 689);
    setFixedSize(size());
    setModal(true);
    setObjectName(QStringLiteral("tarnel-test"));
    setWindowTitle(tr("What's my Tarnel version?"));
    setLayout(m_layout);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("tarnel-test__panel"));
    m_introPage = new TarnelTestPage1(m_pages);
    m_questionPage = new TarnelTestPage2(m_pages);
    m_resultPage = new TarnelTestPage3(m_pages);
    m_pages->addWidget(m_introPage);
    m_pages->addWidget(m_questionPage);
    m_pages->addWidget(m_resultPage);
    // The user reads what the test is about before the first question.
    m_pages->setCurrentWidget(m_introPage);

    m_logo = new ImageButton(QStringLiteral(":/assets/logo.png"),
                             QStringLiteral("holmora-logo"),
                             this);
    m_logo->setDescription(tr("Holmora"));

    // The pages take the whole width: a title wraps only where it must.
    m_layout->addWidget(m_pages, 0, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_logo, 1, 0);

    connect(m_introPage->m_startButton, &QPushButton::clicked, m_pages, [this] {
        m_pages->setCurrentWidget(m_questionPage);
        // The stack hands the focus to the first answer, where a second
        // Return would give it unread; the user picks an answer with Tab.
        m_questionPage->setFocus();
    });
    connect(m_questionPage,
            &TarnelTestPage2::firmwareVersionChosen,
            this,
            [this](vtinst::BinaryVersion version) {
                m_pages->setCurrentWidget(m_resultPage);
                // The keyboard is on OK, which closes the wizard.
                m_resultPage->m_okButton->setFocus();
                emit firmwareVersionChosen(version);
            });
    connect(m_questionPage,
            &TarnelTestPage2::firmwareVersionChosen,
            m_resultPage,
            &TarnelTestPage3::fwVerChosen);
    connect(m_resultPage->m_okButton, &QPushButton::clicked, this, &QWidget::close);
}
