#pragma once

#include <QWidget>

class Button;
class PanelContainer;
class QGridLayout;
class QProgressBar;

// The upgrade page. Passive: the panel container connects its buttons and
// decides which of the upgrade button, the OK button and the progress bar
// (they share one cell) is visible.
class HomePanel : public QWidget
{
    Q_OBJECT

public:
    explicit HomePanel(QWidget *parent = nullptr);

private:
    friend class PanelContainer;

    QGridLayout *m_layout;
    Button *m_upgradeButton;
    Button *m_okButton;
    QProgressBar *m_progressBar;
    Button *m_tarnelTestButton;
};
