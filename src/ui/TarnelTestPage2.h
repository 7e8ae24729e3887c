#pragma once

#include "Common.h"

#include <QWidget>

class ButtonGroup;
class QGridLayout;
class QLabel;
class QStackedWidget;

// The question page: first "a cutout?", then, if not, "insulation?".
// Emits the settled variant once the answers tell it.
class TarnelTestPage2 : public QWidget
{
    Q_OBJECT

public:
    explicit TarnelTestPage2(QWidget *parent = nullptr);

signals:
    void firmwareVersionChosen(vtinst::BinaryVersion version);

private:
    void onV3Clicked();
    void onV1Clicked();
    // The plain board answers both questions: "no cutout" on the first
    // leads to the second, "no insulation" on the second settles Tilsor.
    void onV2Clicked();

    bool m_secondQuestionShown = false;
    QGridLayout *m_layout;
    QLabel *m_title;
    QLabel *m_question;
    QStackedWidget *m_answers;
    ButtonGroup *m_cutoutGroup;
    ButtonGroup *m_insulationGroup;
};
