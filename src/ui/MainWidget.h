#pragma once

#include "Common.h"

#include <QWidget>

class Footer;
class Label;
class PanelContainer;
class QGridLayout;
class QLabel;

// Central widget of the main window: robot picture, status line, panel
// area and footer, top to bottom. Every text of the status line is set
// here, together with the panel state that goes with it.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr);

    // Shows the text in the "info" style; an empty text hides the line.
    void setStatusText(const QString &text);
    // A second line kept under every status text until it is set empty or
    // the installer's status changes: a notice that the texts following it
    // must not wipe at once.
    void setStatusNote(const QString &note);
    // Shows the installer's state: its text ("Ready", "Preparing for
    // firmware upgrade...") and the home panel's controls.
    void showInstallerStatus(vtinst::InstallerStatus status);
    // Shows one report of a firmware upgrade: the status line (red for an
    // error) and the progress bar or OK button.
    void showUpgradeReport(vtinst::FwUpgradeInfoType type, const QString &text);

    PanelContainer *panelContainer() const;
    Footer *footer() const;

public slots:
    void onPanelChanged(vtinst::Panel panel);
    void onAltTarnelBtnClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStatusLine();
    bool isUpgrading() const { return m_installerStatus == vtinst::UPGRADING_FIRMWARE; }
    void showFailureSign(bool shown);
    void placeFailureSign();

    QGridLayout *m_layout;
    PanelContainer *m_panelContainer;
    Footer *m_footer;
    QLabel *m_robotImage;
    Label *m_statusLabel;
    QLabel *m_failureSign;
    vtinst::InstallerStatus m_installerStatus = vtinst::LOADING;
    QString m_statusText;
    QString m_statusNote;
};
