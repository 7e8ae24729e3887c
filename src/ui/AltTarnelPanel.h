#pragma once

#include "Common.h"

#include <QWidget>

class ImageButton;
class QGridLayout;
class QLabel;

// Lets the user pick the Tilsor or the Perilo board by its picture.
class AltTarnelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AltTarnelPanel(QWidget *parent = nullptr);

signals:
    void boardChosen(vtinst::BinaryVersion version);

private:
    QGridLayout *m_layout;
    QLabel *m_titleLabel;
    QLabel *m_tilsorLabel;
    ImageButton *m_tilsorButton;
    ImageButton *m_periloButton;
    QLabel *m_periloLabel;
};
