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
    QGridLayout *layout;
    QStackedWidget *pages;
    TarnelTestPage1 *introPage;
    TarnelTestPage2 *questionPage;
    TarnelTestPage3 *resultPage;
    ImageButton *logo;
};
