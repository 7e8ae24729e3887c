#pragma once

#include "Common.h"

#include <QWidget>

class ImageButton;
class QGridLayout;
class QLabel;

// Lets the user pick the Tilsor or the Perilo board by its picture. Most
// users never open it, so its widgets and their large pictures are made when
// it is first shown.
class AltTarnelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AltTarnelPanel(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

signals:
    void boardChosen(vtinst::BinaryVersion version);

private:
    void build();

    QGridLayout *m_layout;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_tilsorLabel = nullptr;
    ImageButton *m_tilsorButton = nullptr;
    ImageButton *m_periloButton = nullptr;
    QLabel *m_periloLabel = nullptr;
};
