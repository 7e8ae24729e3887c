#pragma once

#include <QWidget>

class Button;
class ImageButton;
class QGridLayout;

// First page of the panel container: links to the mobile app in both stores
// and an OK button that leads on to the home panel.
class LandingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LandingPanel(QWidget *parent = nullptr);

signals:
    void landingOKBtnClicked();

private slots:
    void emitOKBtnClicked();
    void onIosBtnClicked();
    void onAndroidBtnClicked();

private:
    QGridLayout *m_layout;
    ImageButton *m_iosButton;
    ImageButton *m_androidButton;
    Button *m_okButton;
};
