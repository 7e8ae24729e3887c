#pragma once

#include <QWidget>

class Button;
class QGridLayout;
class QLabel;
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
    // Shows OK for a result; a screen reader reads the result with it.
    void showResult(const QString &result);
    // Gives the keyboard focus to the control that is shown: OK after a
    // result, the progress bar while writing, else the upgrade button.
    void focusControl();
    void hideUpgradeButton();
    void setProgress(int percent);
    // Names the board the chosen firmware is for under the status line,
    // unless it is the usual Tarnel firmware.
    void onFirmwareFilenameChanged(const QString &fileName);

signals:
    void upgradeClicked();
    void okClicked();
    void tarnelTestClicked();

private:
    QGridLayout *m_layout;
    QLabel *m_firmwareLabel;
    Button *m_upgradeButton;
    Button *m_okButton;
    QProgressBar *m_progressBar;
    Button *m_tarnelTestButton;
};
