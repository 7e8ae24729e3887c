#pragma once

#include "Common.h"

#include <QWidget>

class Footer;
class Label;
class PanelContainer;
class QGridLayout;
class QLabel;

// Central widget of the main window: robot picture, status line, panel
// area and footer, top to bottom.
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr);

    // Shows the text in the "info" style; an empty text hides the line.
    void setStatusText(const QString &text);
    // A second line kept under every status text until it is set empty: a
    // notice that the texts following it must not wipe at once.
    void setStatusNote(const QString &note);
    // Shows one report of a firmware upgrade on the status line.
    void showUpgradeReport(vtinst::FwUpgradeInfoType type, const QString &text);

    PanelContainer *panelContainer() const;
    Footer *footer() const;
    // For callers that switch the line to the "error" style after a text.
    Label *statusLabel() const;

public slots:
    void onPanelChanged(vtinst::Panel panel);
    void onAltTarnelBtnClicked();

private:
    QGridLayout *m_layout;
    PanelContainer *m_panelContainer;
    Footer *m_footer;
    QLabel *m_robotImage;
    Label *m_statusLabel;
    QString m_statusText;
    QString m_statusNote;
};
