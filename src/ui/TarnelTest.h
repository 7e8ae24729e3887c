#pragma once

#include "Common.h"

#include <QDialog>

class ImageButton;
class QGridLayout;
class QStackedWidget;
class TarnelTestPage1;
class TarnelTestPage2;
class TarnelTestPage3;

// The board identification wizard: intro, at most two questions about the
// board's looks, result. Announces the variant once; closing it early
// announces nothing.
class TarnelTest : public QDialog
{
    Q_OBJECT

public:
    explicit TarnelTest(QWidget *parent = nullptr);

signals:
    void firmwareVersionChosen(vtinst::BinaryVersion version);

private:
    QGridLayout *m_layout;
    QStackedWidget *m_pages;
    TarnelTestPage1 *m_introPage;
    TarnelTestPage2 *m_questionPage;
    TarnelTestPage3 *m_resultPage;
    ImageButton *m_logo;
};
