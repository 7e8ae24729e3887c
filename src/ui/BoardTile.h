#pragma once

#include "StationBoard.h"

#include <QFrame>

class Button;
class QLabel;
class QProgressBar;

// One board on the station: where it is plugged in, its bridge's serial
// number and MAC, its state with the progress of the image being written,
// and for a failure the cause and what to do next.
class BoardTile : public QFrame
{
    Q_OBJECT

public:
    explicit BoardTile(QWidget *parent = nullptr);

    void setBoard(const StationBoard &board);

signals:
    void writeAgainClicked();

private:
    QLabel *m_placeLabel;
    QLabel *m_detailLabel;
    QLabel *m_stateLabel;
    QProgressBar *m_progressBar;
    QLabel *m_causeLabel;
    Button *m_writeAgainButton;
};
