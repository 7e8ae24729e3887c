#include "StationWindow.h"

#include "BoardReport.h"
#include "BoardTile.h"
#include "Button.h"
#include "Common.h"
#include "Dialog.h"
#include "DraggedFile.h"
#include "FirmwareImage.h"
#include "FocusedButton.h"
#include "Installer.h"
#include "Label.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int tileColumns = 4;
// The four board variants, then the chosen file when there is one.
constexpr int fileIndex = vtinst::UNKNOWN;

} // namespace

StationWindow::StationWindow(Station *station, QWidget *parent)
    : QMainWindow(parent)
    , m_station(station)
{
    setObjectName(QStringLiteral("station-window"));
    setWindowTitle(tr("Zarirar Installer: write many robots"));
    resize(960, 640);
    setAcceptDrops(true);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    setCentralWidget(central);

    auto *firmwareRow = new QHBoxLayout;
    auto *firmwareLabel = new QLabel(tr("&Firmware for every robot:"), central);
    m_firmwareBox = new QComboBox(central);
    m_firmwareBox->setObjectName(QStringLiteral("station-firmware"));
    for (const vtinst::BinaryVersion version :
         {vtinst::TARNEL, vtinst::MORVANE, vtinst::TILSOR, vtinst::PERILO})
        m_firmwareBox->addItem(vtinst::binaryDisplayName(version),
                               vtinst::binaryFilename(version));
    m_firmwareBox->setAccessibleName(tr("Firmware for every robot"));
    firmwareLabel->setBuddy(m_firmwareBox);
    m_chooseFileButton = new Button(tr("Choose a file..."),
                                    QStringLiteral("station-choose-file"),
                                    central);
    firmwareRow->addWidget(firmwareLabel);
    firmwareRow->addWidget(m_firmwareBox, 1);
    firmwareRow->addWidget(m_chooseFileButton);
    layout->addLayout(firmwareRow);

    auto *writeRow = new QHBoxLayout;
    m_writeAllButton = new Button(tr("Write all"), QStringLiteral("station-write-all"), central);
    m_writeFailedButton = new Button(tr("Write the failed ones again"),
                                     QStringLiteral("station-write-failed"),
                                     central);
    m_autoStartBox = new QCheckBox(tr("Write each robot as soon as it is plugged in"), central);
    m_autoStartBox->setObjectName(QStringLiteral("station-auto-start"));
    auto *limitLabel = new QLabel(tr("&At the same time:"), central);
    m_limitBox = new QSpinBox(central);
    m_limitBox->setObjectName(QStringLiteral("station-limit"));
    m_limitBox->setRange(1, 32);
    m_limitBox->setValue(station->limit());
    m_limitBox->setAccessibleName(tr("Robots written at the same time"));
    limitLabel->setBuddy(m_limitBox);
    writeRow->addWidget(m_writeAllButton);
    writeRow->addWidget(m_writeFailedButton);
    writeRow->addStretch();
    layout->addLayout(writeRow);
    // The options on a row of their own: in longer languages the buttons
    // need the whole width.
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_autoStartBox);
    optionsRow->addStretch();
    optionsRow->addWidget(limitLabel);
    optionsRow->addWidget(m_limitBox);
    layout->addLayout(optionsRow);

    m_summaryLabel = new Label(QString(), central);
    m_summaryLabel->setObjectName(QStringLiteral("station-summary"));
    m_summaryLabel->setClassName(QStringLiteral("info"));
    m_messageLabel = new Label(QString(), central);
    m_messageLabel->setObjectName(QStringLiteral("station-message"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->hide();
    layout->addWidget(m_summaryLabel);
    layout->addWidget(m_messageLabel);

    auto *scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("station-tiles"));
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *tiles = new QWidget(scroll);
    auto *tilesLayout = new QVBoxLayout(tiles);
    m_tileGrid = new QGridLayout;
    for (int column = 0; column < tileColumns; ++column)
        m_tileGrid->setColumnStretch(column, 1);
    tilesLayout->addLayout(m_tileGrid);
    // The tiles keep their height; the space below them stays empty.
    tilesLayout->addStretch(1);
    scroll->setWidget(tiles);
    layout->addWidget(scroll, 1);

    connect(m_firmwareBox, &QComboBox::activated, this, &StationWindow::onFirmwareChosen);
    connect(m_chooseFileButton, &QPushButton::clicked, this, &StationWindow::onChooseFileClicked);
    connect(m_writeAllButton, &QPushButton::clicked, this, [this] {
        showRefusal(m_station->writeAll());
    });
    connect(m_writeFailedButton, &QPushButton::clicked, this, [this] {
        showRefusal(m_station->writeFailedAgain());
    });
    connect(m_autoStartBox, &QCheckBox::toggled, m_station, &Station::setAutoStart);
    connect(m_limitBox, &QSpinBox::valueChanged, m_station, &Station::setLimit);
    connect(m_station, &Station::boardAdded, this, &StationWindow::addTile);
    connect(m_station, &Station::boardChanged, this, &StationWindow::updateTile);
    connect(m_station, &Station::countsChanged, this, &StationWindow::updateSummary);

    const QStringList locations = m_station->locations();
    for (const QString &location : locations)
        addTile(location);
    updateSummary();
    m_writeAllButton->setFocus();
    qInfo("Station window created.");
}

void StationWindow::addTile(const QString &location)
{
    auto *tile = new BoardTile(m_tileGrid->parentWidget());
    const int index = int(m_tiles.size());
    m_tiles.insert(location, tile);
    m_tileGrid->addWidget(tile, index / tileColumns, index % tileColumns);
    connect(tile, &BoardTile::writeAgainClicked, this, [this, location] {
        showRefusal(m_station->writeAgain(location));
    });
    updateTile(location);
}

void StationWindow::updateTile(const QString &location)
{
    if (BoardTile *tile = m_tiles.value(location))
        tile->setBoard(m_station->board(location));
}

void StationWindow::updateSummary()
{
    const int waiting = m_station->count(StationBoard::Waiting)
                        + m_station->count(StationBoard::Queued);
    m_summaryLabel->setText(BoardReport::summary(m_station->count(StationBoard::Verified),
                                                 m_station->count(StationBoard::Failed),
                                                 m_station->count(StationBoard::Writing),
                                                 waiting));
    m_summaryLabel->setAccessibleName(m_summaryLabel->text());
    m_writeFailedButton->setEnabled(m_station->count(StationBoard::Failed) > 0);
    // Every board of a batch gets the same firmware.
    const bool busy = m_station->busyCount() > 0;
    m_firmwareBox->setEnabled(!busy);
    m_chooseFileButton->setEnabled(!busy);
}

void StationWindow::onFirmwareChosen(int index)
{
    if (index == fileIndex)
        m_station->setFirmware(m_firmwareFile);
    else
        m_station->setFirmware(m_firmwareBox->itemData(index).toString());
    setMessage(QString(), false);
}

void StationWindow::onChooseFileClicked()
{
    const QString fileName = QFileDialog::getOpenFileName(this,
                                                          tr("Choose a firmware file"),
                                                          QString(),
                                                          tr("Firmware (*.bin);;All files (*)"));
    if (!fileName.isEmpty())
        chooseFirmwareFile(fileName);
}

bool StationWindow::chooseFirmwareFile(const QString &fileName)
{
    const QString path = vtinst::toAbsolutePath(fileName);
    const QString problem = vtinst::firmwareImage::fileProblem(path);
    if (!problem.isEmpty()) {
        qWarning() << "Not taking" << path << "-" << problem;
        setMessage(tr("The file %1 is not an ESP32 firmware image: %2.")
                       .arg(QFileInfo(path).fileName(), problem),
                   true);
        return false;
    }
    m_firmwareFile = path;
    if (m_firmwareBox->count() > fileIndex)
        m_firmwareBox->setItemText(fileIndex, QFileInfo(path).fileName());
    else
        m_firmwareBox->addItem(QFileInfo(path).fileName());
    m_firmwareBox->setItemData(fileIndex, path, Qt::ToolTipRole);
    m_firmwareBox->setCurrentIndex(fileIndex);
    onFirmwareChosen(fileIndex);
    return true;
}

void StationWindow::showRefusal(Station::Refusal refusal)
{
    switch (refusal) {
    case Station::NotRefused:
        setMessage(QString(), false);
        break;
    case Station::LockHeld:
        setMessage(Installer::lockRefusal(m_station->lockResult()), true);
        break;
    case Station::NotAnImage:
        setMessage(tr("The file %1 is not an ESP32 firmware image: %2.")
                       .arg(QFileInfo(m_station->firmware()).fileName(),
                            m_station->firmwareProblem()),
                   true);
        break;
    case Station::NoBoard:
        setMessage(tr("No robot is waiting to be written."), false);
        break;
    }
}

void StationWindow::setMessage(const QString &text, bool error)
{
    m_messageLabel->setText(text);
    m_messageLabel->setClassName(error ? QStringLiteral("error") : QStringLiteral("info"));
    m_messageLabel->setVisible(!text.isEmpty());
}

bool StationWindow::confirmClose()
{
    const int busy = m_station->busyCount();
    if (busy == 0)
        return true;
    Dialog question(this,
                    windowTitle(),
                    tr("%n robots are being written. Closing stops them; they can be written "
                       "again.",
                       nullptr,
                       busy),
                    tr("Do you want to close the station?"));
    return question.exec() == QDialog::Accepted;
}

void StationWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    qInfo("Station window closed.");
    event->accept();
}

void StationWindow::keyPressEvent(QKeyEvent *event)
{
    if (clickFocusedButton(this, event))
        return;
    QMainWindow::keyPressEvent(event);
}

void StationWindow::dragEnterEvent(QDragEnterEvent *event)
{
    setClassName(DraggedFile::fromText(event->mimeData()->text()).isFirmware
                     ? QStringLiteral("drag-drop-active")
                     : QStringLiteral("bad-drag-drop-active"));
    event->accept();
}

void StationWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    setClassName(QString());
    event->accept();
}

void StationWindow::dropEvent(QDropEvent *event)
{
    qInfo() << "File dropped into the station: " << event->mimeData()->text();
    const DraggedFile file = DraggedFile::fromText(event->mimeData()->text());
    setClassName(QString());
    event->accept();
    if (m_station->busyCount() > 0) {
        setMessage(tr("Robots are being written; the firmware changes when they are done."),
                   true);
        return;
    }
    chooseFirmwareFile(file.fileName);
}
