#include "MainWindow.h"

#include "Dialog.h"
#include "DraggedFile.h"
#include "FocusedButton.h"
#include "MainWidget.h"
#include "Pictures.h"
#include "UpdateDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// The Apple icon file on macOS, its native format; elsewhere the same
// picture as PNG. Qt's reader for Apple icon files decodes the pictures
// inside by asking every installed image format plugin, which would load
// them all at start-up.
QIcon robotIcon()
{
#ifdef Q_OS_MACOS
    const QIcon icns = loadIcon(QStringLiteral(":/assets/robot.icns"));
    if (!icns.isNull())
        return icns;
#endif
    return loadIcon(QStringLiteral(":/assets/robot.png"));
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    resize(640, 480);
    setFixedSize(size());
    setWindowTitle(tr("Zarirar Installer"));
    setWindowIcon(robotIcon());

    m_mainWidget = new MainWidget(this);
    setCentralWidget(m_mainWidget);

    setAcceptDrops(true);

    m_dataDirAction = new QAction(this);
    m_dataDirAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(m_dataDirAction);

    m_updateDialog = new UpdateDialog(this);
    m_updateDialog->setModal(true);

    qInfo("Main window created.");
}

void MainWindow::onInstallerStatusChange(vtinst::InstallerStatus status)
{
    m_upgrading = status == vtinst::UPGRADING_FIRMWARE;
    m_mainWidget->showInstallerStatus(status);
    if (m_upgrading && m_updateDialog->isVisible()) {
        // "Update" quits the program; it waits until the board is written.
        m_updateDialog->hide();
        m_offerHeld = true;
    } else if (!m_upgrading && m_offerHeld) {
        m_offerHeld = false;
        qInfo("The firmware upgrade has ended; offering the new installer.");
        m_updateDialog->show();
    }
}

void MainWindow::onInstallerUpdateAvailable(QJsonObject installerObj)
{
    m_updateDialog->setUpdateData(installerObj);
    // Quitting for the new installer would end the flashing tool half-way
    // through the image: the offer waits until the upgrade has ended.
    if (m_upgrading) {
        qInfo("A newer installer is available; the offer waits for the firmware upgrade.");
        m_offerHeld = true;
        return;
    }
    m_updateDialog->show();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (clickFocusedButton(this, event))
        return;
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qInfo("Main window closed.\n");
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    qInfo() << "dragEnter" << event->mimeData()->text();
    setClassName(DraggedFile::fromText(event->mimeData()->text()).isFirmware
                     ? QStringLiteral("drag-drop-active")
                     : QStringLiteral("bad-drag-drop-active"));
    // Unrecognised files are taken too: dropping one asks the user.
    event->accept();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent *event)
{
    qDebug("dragLeave");
    setClassName(QString());
    event->accept();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    qInfo() << "File dropped into window: " << event->mimeData()->text();
    const DraggedFile file = DraggedFile::fromText(event->mimeData()->text());

    if (file.isFirmware) {
        emit customUploadRequested(file.fileName);
    } else {
        Dialog question(this,
                        tr("Unknown file format"),
                        tr("The file you have dropped into the window hasn't been "
                           "recognized as a Vantor Firmware."),
                        tr("Do you still want to upload this file to the robot?"));
        if (question.exec() == QDialog::Accepted)
            emit customUploadRequested(file.fileName);
    }

    setClassName(QString());
    event->accept();
}
