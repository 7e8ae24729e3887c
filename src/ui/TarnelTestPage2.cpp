#include "TarnelTestPage2.h"

#include "Button.h"
#include "ButtonGroup.h"
#include "ImageButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

TarnelTestPage2::TarnelTestPage2(QWidget *parent)
    : QWidget(parent)
    , layout(new QGridLayout(this))
{
    setLayout(layout);

    title = new QLabel(QStringLiteral("Select the appropriate board"), this);
    title->setObjectName(QStringLiteral("tarnel-test__title"));

    question = new QLabel(QStringLiteral("Does your board have a cutout (marked with red border)?"),
                          this);
    question->setObjectName(QStringLiteral("tarnel-test__overview"));
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);

    answers = new QStackedWidget(this);
    cutoutGroup = new ButtonGroup(QStringLiteral(":/assets/tarnel-v3.png"),
                                  QStringLiteral(":/assets/tarnel-v2.png"),
                                  QStringLiteral("My board has a cutout"),
                                  QStringLiteral("My board doesn't have a cutout"),
                                  nullptr);
    insulationGroup = new ButtonGroup(QStringLiteral(":/assets/tarnel-v2.png"),
                                      QStringLiteral(":/assets/tarnel-v1.png"),
                                      QStringLiteral("My board has no insulation"),
                                      QStringLiteral("My board has insulation"),
                                      nullptr);
    answers->addWidget(cutoutGroup);
    answers->addWidget(insulationGroup);
    answers->setCurrentWidget(cutoutGroup);

    layout->addWidget(title, 0, 0, Qt::AlignHCenter);
    layout->addWidget(question, 1, 0, Qt::AlignHCenter);
    layout->addWidget(answers, 2, 0, Qt::AlignHCenter);

    connect(cutoutGroup->leftImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV3Clicked);
    connect(cutoutGroup->leftCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV3Clicked);
    connect(cutoutGroup->rightImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(cutoutGroup->rightCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(insulationGroup->leftImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(insulationGroup->leftCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(insulationGroup->rightImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV1Clicked);
    connect(insulationGroup->rightCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV1Clicked);
}

void TarnelTestPage2::onV3Clicked()
{
    emit firmwareVersionChosen(vtinst::PERILO);
}

void TarnelTestPage2::onV1Clicked()
{
    emit firmwareVersionChosen(vtinst::MORVANE);
}

void TarnelTestPage2::onV2Clicked()
{
    if (secondQuestionShown) {
        emit firmwareVersionChosen(vtinst::TILSOR);
        return;
    }
    answers->setCurrentWidget(insulationGroup);
    question->setText(
        QStringLiteral("Does your board have plastic insulation (marked with red border)?"));
    secondQuestionShown = true;
}
