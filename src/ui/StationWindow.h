#pragma once

#include "IClassName.h"
#include "Station.h"

#include <QHash>
#include <QMainWindow>

class BoardTile;
class Button;
class Label;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QSpinBox;

// The classroom station: one tile per board the station finds, one firmware
// choice for all of them, and the buttons that write them.
class StationWindow : public QMainWindow, public IClassName
{
    Q_OBJECT
    Q_PROPERTY(QString class READ className WRITE setClassName)

public:
    StationWindow(Station *station, QWidget *parent = nullptr);

    // Takes a firmware file for every following write, after the same check
    // as the main window's; false, with the reason on the message line, when
    // the file is not taken.
    bool chooseFirmwareFile(const QString &fileName);
    // The question asked before closing while boards are being written;
    // true when the user answers Yes.
    bool confirmClose();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void addTile(const QString &location);
    void updateTile(const QString &location);
    void updateSummary();
    void onFirmwareChosen(int index);
    void onChooseFileClicked();
    void showRefusal(Station::Refusal refusal);
    void setMessage(const QString &text, bool error);

    Station *m_station;
    QComboBox *m_firmwareBox;
    Button *m_chooseFileButton;
    Button *m_writeAllButton;
    Button *m_writeFailedButton;
    QCheckBox *m_autoStartBox;
    QSpinBox *m_limitBox;
    Label *m_summaryLabel;
    Label *m_messageLabel;
    QGridLayout *m_tileGrid;
    QHash<QString, BoardTile *> m_tiles;
    // The file chosen or dropped; empty until then.
    QString m_firmwareFile;
};
