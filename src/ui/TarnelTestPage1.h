#pragma once

#include <QWidget>

class Button;
class QGridLayout;
class QLabel;

// The wizard's intro page: what the test is, and "Start Test".
class TarnelTestPage1 : public QWidget
{
    Q_OBJECT

public:
    explicit TarnelTestPage1(QWidget *parent = nullptr);

private:
    friend class TarnelTest;

    QGridLayout *layout;
    QLabel *title;
    QLabel *overview;
    Button *startButton;
};
