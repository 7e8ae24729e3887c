#pragma once

#include <QDialog>
#include <QJsonObject>

class Button;
class QGridLayout;
class QLabel;

// Offers the download page of a newer installer. "Update" opens the page
// and quits the program; "Maybe Later" only hides the dialog.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);

    // Fills the texts from the server's installer object and arms "Update".
    void setUpdateData(const QJsonObject &installerObj);

private:
    void onUpdateClicked();

    QGridLayout *m_layout;
    QLabel *m_titleLabel;
    QLabel *m_overviewLabel;
    Button *m_yesButton;
    Button *m_noButton;
    QString m_link;
};
