#pragma once

#include "Common.h"
#include "IClassName.h"

#include <QJsonObject>
#include <QMainWindow>

class MainWidget;
class QAction;
class UpdateDialog;

// The program's only window. Shows the installer's state on the status
// line, offers a newer installer, and turns a firmware file dropped on it
// into an upload request. The border shows whether a drag is taken as
// firmware (style classes "drag-drop-active" and "bad-drag-drop-active").
class MainWindow : public QMainWindow, public IClassName
{
    Q_OBJECT
    Q_PROPERTY(QString class READ className WRITE setClassName)

public:
    explicit MainWindow(QWidget *parent = nullptr);

    MainWidget *mainWidget() const { return m_mainWidget; }
    // Ctrl+L; the application connects it to opening the data directory.
    QAction *dataDirAction() const { return m_dataDirAction; }

signals:
    void customUploadRequested(QString filename);

public slots:
    void onInstallerStatusChange(vtinst::InstallerStatus status);
    void onInstallerUpdateAvailable(QJsonObject installerObj);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MainWidget *m_mainWidget;
    UpdateDialog *m_updateDialog;
    QAction *m_dataDirAction;
    bool m_upgrading = false;
    // A newer installer was announced during an upgrade; shown when it ends.
    bool m_offerHeld = false;
};
