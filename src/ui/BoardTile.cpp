#include "BoardTile.h"

#include "BoardReport.h"
#include "Button.h"

#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

BoardTile::BoardTile(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("station-tile"));
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);

    m_placeLabel = new QLabel(this);
    m_placeLabel->setObjectName(QStringLiteral("station-tile__place"));
    m_detailLabel = new QLabel(this);
    m_detailLabel->setObjectName(QStringLiteral("station-tile__detail"));
    m_detailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stateLabel = new QLabel(this);
    m_stateLabel->setObjectName(QStringLiteral("station-tile__state"));
    m_stateLabel->setWordWrap(true);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("station-tile__progress"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_causeLabel = new QLabel(this);
    m_causeLabel->setObjectName(QStringLiteral("station-tile__cause"));
    m_causeLabel->setWordWrap(true);
    m_writeAgainButton = new Button(tr("Write again"),
                                    QStringLiteral("station-tile__write-again"),
                                    this);
    connect(m_writeAgainButton, &QPushButton::clicked, this, &BoardTile::writeAgainClicked);

    layout->addWidget(m_placeLabel);
    layout->addWidget(m_detailLabel);
    layout->addWidget(m_stateLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_causeLabel);
    layout->addStretch();
    layout->addWidget(m_writeAgainButton, 0, Qt::AlignLeft);
}

void BoardTile::setBoard(const StationBoard &board)
{
    const QString place = BoardReport::placeName(board);
    m_placeLabel->setText(place);
    QStringList details;
    if (!board.serialNumber.isEmpty() && board.serialNumber != board.location)
        details.append(tr("Serial %1").arg(board.serialNumber));
    if (place != board.location)
        details.append(board.location);
    details.append(board.mac.isEmpty() ? tr("MAC not read") : tr("MAC %1").arg(board.mac));
    m_detailLabel->setText(details.join(QLatin1Char('\n')));

    const QString state = BoardReport::stateText(board);
    m_stateLabel->setText(state);
    if (m_stateLabel->property("state").toInt() != int(board.state)) {
        // The style sheet colours verified and failed boards.
        m_stateLabel->setProperty("state", int(board.state));
        m_stateLabel->style()->unpolish(m_stateLabel);
        m_stateLabel->style()->polish(m_stateLabel);
    }
    const bool writing = board.state == StationBoard::Writing;
    m_progressBar->setVisible(writing || board.state == StationBoard::Verified);
    m_progressBar->setValue(board.state == StationBoard::Verified ? 100 : board.percent);

    const QString firstLine = BoardReport::firstLine(board);
    const QString nextStep = BoardReport::nextStep(board);
    m_causeLabel->setVisible(!firstLine.isEmpty());
    m_causeLabel->setText(firstLine + QLatin1Char('\n') + nextStep);

    // A verified board is written again only on purpose; one being written
    // or waiting in the queue cannot be.
    m_writeAgainButton->setEnabled(board.present && !writing
                                   && board.state != StationBoard::Queued);
    m_writeAgainButton->setAccessibleName(tr("Write the board at %1 again").arg(place));

    QString accessible = tr("Board at %1: %2").arg(place, state);
    if (!firstLine.isEmpty())
        accessible += QLatin1Char(' ') + firstLine + QLatin1Char(' ') + nextStep;
    setAccessibleName(accessible);
    setToolTip(accessible);
}
