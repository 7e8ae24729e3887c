#pragma once

#include "Common.h"

#include <QWidget>

class Button;
class QGridLayout;
class QLabel;

// The result page: the chosen variant and an OK button.
class TarnelTestPage3 : public QWidget
{
    Q_OBJECT

public:
    explicit TarnelTestPage3(QWidget *parent = nullptr);

private slots:
    void fwVerChosen(vtinst::BinaryVersion version);

private:
    friend class TarnelTest;

    QGridLayout *m_layout;
    QLabel *m_title;
    QLabel *m_thanks;
    Button *m_okButton;
};
