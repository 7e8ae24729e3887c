#pragma once

#include <QWidget>

class ImageButton;
class PanelContainer;
class QGridLayout;
class QLabel;

// Lets the user pick the Tilsor or the Perilo board by its picture. Passive:
// the panel container connects the two picture buttons.
class AltTarnelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AltTarnelPanel(QWidget *parent = nullptr);

private:
    friend class PanelContainer;

    QGridLayout *m_layout;
    QLabel *m_titleLabel;
    QLabel *m_tilsorLabel;
    ImageButton *m_tilsorButton;
    ImageButton *m_periloButton;
    QLabel *m_periloLabel;
};
