#include "MainWindow.h"

#include "Common.h"
#include "Dialog.h"
#include "Label.h"
#include "MainWidget.h"
#include "StyleSheet.h"
#include "UpdateDialog.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

const QString initialStatus = QStringLiteral(
    "This Installer version will only work\nwith the new application \u2013 Ravelo.");

bool sendDragEnter(MainWindow &window, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    QDragEnterEvent event(QPoint(320, 240), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

bool sendDrop(MainWindow &window, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    QDropEvent event(QPointF(320, 240), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    QApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

// Answers the question dialog that a drop opens, as a user would once it
// shows; records what it asked. Without an answer given the dialog is
// closed, so a test never hangs on an unexpected question.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(const QString &answer)
        : answer(answer)
    {
        connect(&timer, &QTimer::timeout, this, &QuestionAnswerer::poll);
        timer.start(10);
    }

    int asked = 0;
    QString title;
    QStringList texts;
    QString windowClass;

private:
    void poll()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++asked;
        title = dialog->windowTitle();
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            texts.append(label->text());
        if (auto *window = qobject_cast<MainWindow *>(dialog->parentWidget()))
            windowClass = window->className();
        if (answer.isEmpty())
            dialog->close();
        else
            dialog->findChild<QPushButton *>(answer)->click();
    }

    QString answer;
    QTimer timer;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void icon();
    void dataDirShortcut();
    void statusTexts_data();
    void statusTexts();
    void updateAvailable();
    void dragEnter_data();
    void dragEnter();
    void dragLeave();
    void recognisedDrop_data();
    void recognisedDrop();
    void unrecognisedDrop_data();
    void unrecognisedDrop();
};

void TestMainWindow::initTestCase()
{
    QVERIFY(applyProgramStyleSheet());
}

void TestMainWindow::window()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zarirar Installer"));
    QCOMPARE(window.size(), QSize(640, 480));
    QCOMPARE(window.minimumSize(), QSize(640, 480));
    QCOMPARE(window.maximumSize(), QSize(640, 480));
    window.show();
    window.resize(800, 600);
    QCOMPARE(window.size(), QSize(640, 480));

    QVERIFY(window.mainWidget());
    QCOMPARE(window.centralWidget(), window.mainWidget());
    QVERIFY(window.acceptDrops());
    QVERIFY(window.className().isEmpty());

    auto *updateDialog = window.findChild<UpdateDialog *>();
    QVERIFY(updateDialog);
    QCOMPARE(updateDialog->parentWidget(), &window);
    QVERIFY(updateDialog->isModal());
    QVERIFY(updateDialog->isHidden());
}

void TestMainWindow::icon()
{
    MainWindow window;
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!window.windowIcon().pixmap(QSize(64, 64)).isNull());

    // Where a reader for Apple icon files is installed, the resource of that
    // name must hold the same robot.
    if (QImageReader::supportedImageFormats().contains("icns")) {
        const QImage icns(QStringLiteral(":/assets/robot.icns"));
        QCOMPARE(icns.size(), QSize(256, 256));
        QCOMPARE(icns.convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/assets/robot.png")).convertToFormat(QImage::Format_ARGB32));
    }
}

void TestMainWindow::dataDirShortcut()
{
    MainWindow window;
    QAction *action = window.dataDirAction();
    QVERIFY(action);
    QCOMPARE(action->parent(), &window);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QVERIFY(window.actions().contains(action));

    QSignalSpy triggered(action, &QAction::triggered);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 2);
}

void TestMainWindow::statusTexts_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("READY") << int(vtinst::READY) << "Ready";
    QTest::newRow("UPGRADING_FIRMWARE")
        << int(vtinst::UPGRADING_FIRMWARE) << "Preparing for firmware upgrade...";
    QTest::newRow("LOADING") << int(vtinst::LOADING) << initialStatus;
    QTest::newRow("UPDATING") << int(vtinst::UPDATING) << initialStatus;
    QTest::newRow("FETCHING_DATA") << int(vtinst::FETCHING_DATA) << initialStatus;
}

void TestMainWindow::statusTexts()
{
    QFETCH(int, status);
    QFETCH(QString, text);

    MainWindow window;
    window.onInstallerStatusChange(vtinst::InstallerStatus(status));
    QCOMPARE(window.mainWidget()->statusLabel()->text(), text);
}

void TestMainWindow::updateAvailable()
{
    MainWindow window;
    window.show();
    window.onInstallerUpdateAvailable(
        QJsonObject{{QStringLiteral("version"), QStringLiteral("0.4.3")},
                    {QStringLiteral("update_message"), QStringLiteral("Faster uploads.")}});
    auto *dialog = window.findChild<UpdateDialog *>();
    QVERIFY(dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("update-title-label"))->text(),
             QStringLiteral("New Installer version (0.4.3) is available."));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("update-overview-label"))->text(),
             QStringLiteral("Faster uploads."));
}

void TestMainWindow::dragEnter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleClass");

    const QString good = QStringLiteral("drag-drop-active");
    const QString bad = QStringLiteral("bad-drag-drop-active");
    QTest::newRow("path") << "/home/u/fw.bin" << good;
    QTest::newRow("file URL") << "file:///home/u/fw.bin" << good;
    QTest::newRow("upper-case suffix") << "/home/u/fw.BIN" << bad;
    QTest::newRow("other file") << "/home/u/notes.txt" << bad;
    QTest::newRow("empty") << "" << bad;
    QTest::newRow("trailing line break") << "file:///home/u/my%20fw.bin\r\n" << good;
    QTest::newRow("trailing blanks") << "/home/u/fw.bin  \n\n" << good;
    QTest::newRow("first of two is firmware") << "file:///a/fw.bin\r\nfile:///a/notes.txt\r\n"
                                              << good;
    QTest::newRow("first of two is not firmware") << "file:///a/notes.txt\nfile:///a/fw.bin\n"
                                                  << bad;
    // A NUL would cut the name short on its way to the flashing tool.
    QTest::newRow("NUL before suffix") << QStringLiteral("/home/u/notes.txt\0.bin") << bad;
    QTest::newRow("percent-encoded NUL") << "file:///home/u/notes.txt%00.bin" << bad;
}

void TestMainWindow::dragEnter()
{
    QFETCH(QString, text);
    QFETCH(QString, styleClass);

    MainWindow window;
    window.show();
    QVERIFY(sendDragEnter(window, text));
    QCOMPARE(window.className(), styleClass);
    QCOMPARE(window.property("class").toString(), styleClass);
}

void TestMainWindow::dragLeave()
{
    MainWindow window;
    window.show();
    QSignalSpy requested(&window, &MainWindow::customUploadRequested);
    for (const QString &text : {QStringLiteral("/home/u/fw.bin"), QStringLiteral("fw.BIN")}) {
        sendDragEnter(window, text);
        QVERIFY(!window.className().isEmpty());
        QDragLeaveEvent event;
        event.ignore();
        QApplication::sendEvent(&window, &event);
        QVERIFY(event.isAccepted());
        QVERIFY(window.className().isEmpty());
    }
    QCOMPARE(requested.count(), 0);
}

void TestMainWindow::recognisedDrop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("path");

    QTest::newRow("path") << "/home/u/fw.bin"
                          << "/home/u/fw.bin"
                          << "/home/u/fw.bin";
    QTest::newRow("file URL") << "file:///home/u/fw.bin"
                              << "file:///home/u/fw.bin"
                              << "/home/u/fw.bin";
    // Not checked for being a file: passed on as it came.
    QTest::newRow("not a file") << "just some words.bin"
                                << "just some words.bin"
                                << QDir::current().absoluteFilePath("just some words.bin");
    QTest::newRow("space, trailing line break") << "file:///home/u/my%20fw.bin\r\n"
                                                << "file:///home/u/my%20fw.bin"
                                                << "/home/u/my fw.bin";
    QTest::newRow("line feed only") << "file:///home/u/fw.bin\n"
                                    << "file:///home/u/fw.bin"
                                    << "/home/u/fw.bin";
    QTest::newRow("several files") << "file:///home/u/a%20b.bin\r\nfile:///home/u/c.bin\r\n"
                                   << "file:///home/u/a%20b.bin"
                                   << "/home/u/a b.bin";
    QTest::newRow("trailing blanks") << "/home/u/fw.bin \t\n"
                                     << "/home/u/fw.bin"
                                     << "/home/u/fw.bin";
    QTest::newRow("lone percent") << "file:///home/u/%.bin\u00a0\n"
                                  << "file:///home/u/%.bin"
                                  << "/home/u/%.bin";
    QTest::newRow("leading colon") << ":fw.bin"
                                   << ":fw.bin" << QDir::currentPath() + "/:fw.bin";
}

void TestMainWindow::recognisedDrop()
{
    QFETCH(QString, text);
    QFETCH(QString, filename);
    QFETCH(QString, path);

    MainWindow window;
    window.show();
    QSignalSpy requested(&window, &MainWindow::customUploadRequested);
    QuestionAnswerer answerer{QString()};

    QVERIFY(sendDragEnter(window, text));
    QCOMPARE(window.className(), QStringLiteral("drag-drop-active"));
    QVERIFY(sendDrop(window, text));

    QCOMPARE(answerer.asked, 0);
    QVERIFY(window.className().isEmpty());
    QCOMPARE(requested.count(), 1);
    const QString emitted = requested.at(0).at(0).toString();
    QCOMPARE(emitted, filename);
    // What the robot makes of it.
    QCOMPARE(vtinst::toAbsolutePath(emitted), path);
}

void TestMainWindow::unrecognisedDrop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("filename");
    QTest::addColumn<bool>("emitted");

    QTest::newRow("upper-case suffix, yes") << "/home/u/fw.BIN"
                                            << "yes-button"
                                            << "/home/u/fw.BIN" << true;
    QTest::newRow("upper-case suffix, no") << "/home/u/fw.BIN"
                                           << "no-button" << QString() << false;
    QTest::newRow("upper-case suffix, closed")
        << "/home/u/fw.BIN" << QString() << QString() << false;
    QTest::newRow("other file, yes") << "file:///home/u/fw.hex\r\n"
                                     << "yes-button"
                                     << "file:///home/u/fw.hex" << true;
    QTest::newRow("other file, no") << "file:///home/u/fw.hex\r\n"
                                    << "no-button" << QString() << false;
}

void TestMainWindow::unrecognisedDrop()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(QString, filename);
    QFETCH(bool, emitted);

    MainWindow window;
    window.show();
    QSignalSpy requested(&window, &MainWindow::customUploadRequested);
    QuestionAnswerer answerer(answer);

    QVERIFY(sendDragEnter(window, text));
    QVERIFY(sendDrop(window, text));

    QCOMPARE(answerer.asked, 1);
    QCOMPARE(answerer.title, QStringLiteral("Unknown file format"));
    QCOMPARE(answerer.texts,
             QStringList({QStringLiteral("The file you have dropped into the window hasn't been "
                                         "recognized as a Vantor Firmware."),
                          QStringLiteral("Do you still want to upload this file to the robot?")}));
    // The red border stays while the question is asked.
    QCOMPARE(answerer.windowClass, QStringLiteral("bad-drag-drop-active"));
    QVERIFY(window.className().isEmpty());

    QCOMPARE(requested.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(requested.at(0).at(0).toString(), filename);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
