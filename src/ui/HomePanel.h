#pragma once

#include <QWidget>

class Button;
class QGridLayout;
class QProgressBar;

// The upgrade page: the upgrade button, the OK button and the progress bar
// share one place, with the board question below. Passive: its owner
// decides which of the three shows and reacts to the clicks.
class HomePanel : public QWidget
{
    Q_OBJECT

public:
    enum Control { NoControl, UpgradeButton, OkButton, ProgressBar };

    explicit HomePanel(QWidget *parent = nullptr);

    // Shows that control in the shared place and hides the other two.
    void showOnly(Control control);
    void hideUpgradeButton();
    void setProgress(int percent);

signals:
    void upgradeClicked();
    void okClicked();
    void tarnelTestClicked();

private:
    QGridLayout *m_layout;
    Button *m_upgradeButton;
    Button *m_okButton;
    QProgressBar *m_progressBar;
    Button *m_tarnelTestButton;
};
