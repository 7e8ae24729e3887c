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
    , layout(new QGridLayout(this))
{
    resize(920, 689);
    setFixedSize(size());
    setModal(true);
    setObjectName(QStringLiteral("tarnel-test"));
    setWindowTitle(QStringLiteral("What's my Tarnel version?"));
    setLayout(layout);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("tarnel-test__panel"));
    introPage = new TarnelTestPage1(pages);
    questionPage = new TarnelTestPage2(pages);
    resultPage = new TarnelTestPage3(pages);
    pages->addWidget(introPage);
    pages->addWidget(questionPage);
    pages->addWidget(resultPage);
    // The user reads what the test is about before the first question.
    pages->setCurrentWidget(introPage);

    logo = new ImageButton(QStringLiteral(":/assets/logo.png"),
                           QStringLiteral("holmora-logo"),
                           this);

    layout->addWidget(pages, 0, 0, Qt::AlignCenter);
    layout->addWidget(logo, 1, 0);

    connect(introPage->startButton, &QPushButton::clicked, pages, [this] {
        pages->setCurrentWidget(questionPage);
    });
    connect(questionPage,
            &TarnelTestPage2::firmwareVersionChosen,
            this,
            [this](vtinst::BinaryVersion version) {
                pages->setCurrentWidget(resultPage);
                emit firmwareVersionChosen(version);
            });
    connect(questionPage,
            &TarnelTestPage2::firmwareVersionChosen,
            resultPage,
            &TarnelTestPage3::fwVerChosen);
    connect(resultPage->okButton, &QPushButton::clicked, this, &QWidget::close);
}
