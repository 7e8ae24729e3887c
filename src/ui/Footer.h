#pragma once

#include "Common.h"

#include <QWidget>

class ImageButton;
class QGridLayout;
class QLabel;
class QPushButton;

// Bottom row of the main widget: installer version, maker's logo (a link to
// the maker's site) and the firmware file that the next upgrade writes.
class Footer : public QWidget
{
    Q_OBJECT

public:
    explicit Footer(QWidget *parent = nullptr);

signals:
    void altTarnelBtnClicked();

public slots:
    void onFirmwareFilenameChanged(QString version);
    void onPanelChanged(vtinst::Panel panel);

private slots:
    void onHolmoraLogoClicked();
    void emitAltTaBtnClicked();

private:
    QGridLayout *m_layout;
    QLabel *m_versionLabel;
    ImageButton *m_holmoraLogo;
    QLabel *m_fwVersionLabel;
    QPushButton *m_altTarnelButton;
};
