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

    QGridLayout *m_layout;
    QLabel *m_title;
    QLabel *m_overview;
    Button *m_startButton;
};
