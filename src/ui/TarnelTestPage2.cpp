#include "TarnelTestPage2.h"

#include "Button.h"
#include "ButtonGroup.h"
#include "ImageButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

TarnelTestPage2::TarnelTestPage2(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    setLayout(m_layout);

    m_title = new QLabel(tr("Select the appropriate board"), this);
    m_title->setObjectName(QStringLiteral("tarnel-test__title"));
    // Longer languages wrap the title instead of cutting it; it takes the
    // whole row, so that it gets the height for its width.
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);

    m_question = new QLabel(tr("Does your board have a cutout (marked with red border)?"), this);
    m_question->setObjectName(QStringLiteral("tarnel-test__overview"));
    m_question->setAlignment(Qt::AlignCenter);
    m_question->setWordWrap(true);

    m_answers = new QStackedWidget(this);
    m_cutoutGroup = new ButtonGroup(QStringLiteral(":/assets/tarnel-v3.png"),
                                    QStringLiteral(":/assets/tarnel-v2.png"),
                                    tr("My board has a cutout"),
                                    tr("My board doesn't have a cutout"),
                                    nullptr);
    m_insulationGroup = new ButtonGroup(QStringLiteral(":/assets/tarnel-v2.png"),
                                        QStringLiteral(":/assets/tarnel-v1.png"),
                                        tr("My board has no insulation"),
                                        tr("My board has insulation"),
                                        nullptr);
    m_answers->addWidget(m_cutoutGroup);
    m_answers->addWidget(m_insulationGroup);
    m_answers->setCurrentWidget(m_cutoutGroup);

    m_layout->addWidget(m_title, 0, 0);
    m_layout->addWidget(m_question, 1, 0, Qt::AlignHCenter);
    m_layout->addWidget(m_answers, 2, 0, Qt::AlignHCenter);

    connect(m_cutoutGroup->leftImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV3Clicked);
    connect(m_cutoutGroup->leftCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV3Clicked);
    connect(m_cutoutGroup->rightImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(m_cutoutGroup->rightCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(m_insulationGroup->leftImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(m_insulationGroup->leftCaptionButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV2Clicked);
    connect(m_insulationGroup->rightImageButton(),
            &QPushButton::clicked,
            this,
            &TarnelTestPage2::onV1Clicked);
    connect(m_insulationGroup->rightCaptionButton(),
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
    if (m_secondQuestionShown) {
        emit firmwareVersionChosen(vtinst::TILSOR);
        return;
    }
    m_answers->setCurrentWidget(m_insulationGroup);
    m_question->setText(tr("Does your board have plastic insulation (marked with red border)?"));
    m_secondQuestionShown = true;
    // The stack hands the focus to the first new answer, where Return
    // would give it before the new question is read.
    setFocus();
}
