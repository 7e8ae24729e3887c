#include "MainWindow.h"

#include "Common.h"
#include "Dialog.h"
#include "Footer.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWidget.h"
#include "PanelContainer.h"
#include "ProgramStyleSheet.h"
#include "TarnelTest.h"
#include "UpdateDialog.h"
#include "UrlCatcher.h"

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
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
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
        : m_answer(answer)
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
        if (m_answer.isEmpty())
            dialog->close();
        else if (m_answer == QLatin1String("Return") || m_answer == QLatin1String("Escape"))
            pressKey(dialog, m_answer == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>(m_answer)->click();
    }

    // Where the user's key goes: the dialog's focused button.
    static void pressKey(QWidget *dialog, Qt::Key key)
    {
        QApplication::setActiveWindow(dialog);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog, key);
    }

    QString m_answer;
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
    void updateOfferWaitsForUpgrade_data();
    void updateOfferWaitsForUpgrade();
    void returnActivatesFocusedButton_data();
    void returnActivatesFocusedButton();
    void focusIsVisible();
    void keyboardFocusFollowsTheUpgrade_data();
    void keyboardFocusFollowsTheUpgrade();
    void pictureButtonsAreDescribed();
    void serverAndToolTextsArePlain_data();
    void serverAndToolTextsArePlain();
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
    QCOMPARE(window.findChild<Label *>(QStringLiteral("status-label"))->text(), text);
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
    // The keys that a user presses without reading: the safe answer.
    QTest::newRow("notes, Return") << "/home/u/notes.txt"
                                   << "Return" << QString() << false;
    QTest::newRow("notes, Escape") << "/home/u/notes.txt"
                                   << "Escape" << QString() << false;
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

void TestMainWindow::updateOfferWaitsForUpgrade_data()
{
    QTest::addColumn<bool>("shownBefore"); // the offer came before the upgrade
    QTest::newRow("offer during the upgrade") << false;
    QTest::newRow("offer showing when the upgrade starts") << true;
}

// "Update" quits the program, which would end the flashing tool half-way
// through the image: the offer waits until OK has ended the upgrade.
void TestMainWindow::updateOfferWaitsForUpgrade()
{
    QFETCH(bool, shownBefore);

    MainWindow window;
    window.show();
    auto *dialog = window.findChild<UpdateDialog *>();
    const QJsonObject offer{{QStringLiteral("version"), QStringLiteral("0.4.3")},
                            {QStringLiteral("update_message"), QStringLiteral("Faster uploads.")}};
    window.onInstallerStatusChange(vtinst::READY);
    if (shownBefore) {
        window.onInstallerUpdateAvailable(offer);
        QVERIFY(dialog->isVisible());
    }
    window.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
    if (!shownBefore)
        window.onInstallerUpdateAvailable(offer);
    QVERIFY(dialog->isHidden());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // The tool has ended; the result shows until OK.
    window.mainWidget()->showUpgradeReport(vtinst::SUCCESS,
                                           QStringLiteral(
                                               "Firmware has been uploaded successfully."));
    QVERIFY(dialog->isHidden());

    window.onInstallerStatusChange(vtinst::READY);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("update-title-label"))->text(),
             QStringLiteral("New Installer version (0.4.3) is available."));
    QCOMPARE(window.findChild<Label *>(QStringLiteral("status-label"))->text(),
             QStringLiteral("Ready"));

    // Shown once: the next upgrade and its end do not bring it back.
    dialog->close();
    window.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);
    window.onInstallerStatusChange(vtinst::READY);
    QVERIFY(dialog->isHidden());
}

void TestMainWindow::returnActivatesFocusedButton_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("panelAfter");
    QTest::addColumn<int>("urls");

    QTest::newRow("landing OK, Return")
        << 0 << "landing-ok-button" << int(Qt::Key_Return) << 1 << 0;
    QTest::newRow("landing OK, Enter") << 0 << "landing-ok-button" << int(Qt::Key_Enter) << 1 << 0;
    QTest::newRow("App Store badge") << 0 << "ios-button" << int(Qt::Key_Return) << 0 << 1;
    QTest::newRow("logo") << 1 << "holmora-logo" << int(Qt::Key_Enter) << 1 << 1;
    QTest::newRow("other boards") << 1 << "alt-tarnel-button" << int(Qt::Key_Return) << 2 << 0;
    QTest::newRow("Tilsor board") << 2 << "tilsor-btn" << int(Qt::Key_Return) << 2 << 0;
}

void TestMainWindow::returnActivatesFocusedButton()
{
    QFETCH(int, panel);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, panelAfter);
    QFETCH(int, urls);

    UrlCatcher browser;
    MainWindow window;
    PanelContainer *panels = window.mainWidget()->panelContainer();
    panels->setCurrentIndex(panel);
    QSignalSpy boards(panels, &PanelContainer::altTarnelBtnClicked);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto target = window.findChild<QPushButton *>(button);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(panels->currentIndex(), panelAfter);
    QCOMPARE(browser.urls.size(), urls);
    QCOMPARE(boards.count(), button == QLatin1String("tilsor-btn") ? 1 : 0);
}

void TestMainWindow::focusIsVisible()
{
    // A keyboard user sees which blue button Return or Space would press.
    MainWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto ok = window.findChild<QPushButton *>(QStringLiteral("landing-ok-button"));
    auto other = window.findChild<QPushButton *>(QStringLiteral("alt-tarnel-button"));

    other->setFocus(Qt::TabFocusReason);
    const QSize size = ok->size();
    const QImage plain = ok->grab().toImage();
    ok->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ok->hasFocus());
    const QImage focused = ok->grab().toImage();
    QVERIFY(plain != focused);
    // The mark does not move the button or its neighbours.
    QCOMPARE(ok->size(), size);
}

void TestMainWindow::keyboardFocusFollowsTheUpgrade_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("report");
    QTest::newRow("success") << int(vtinst::SUCCESS) << "Firmware has been uploaded successfully.";
    QTest::newRow("failure") << int(vtinst::ERROR) << "Firmware upload has failed.";
}

// Keyboard alone: OK on the landing page, the upgrade button, OK after the
// result, and the upgrade button again.
void TestMainWindow::keyboardFocusFollowsTheUpgrade()
{
    QFETCH(int, type);
    QFETCH(QString, report);
    MainWindow window;
    window.onInstallerStatusChange(vtinst::READY);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QCOMPARE(focused(), QStringLiteral("landing-ok-button"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("upgrade-button"));
    window.onInstallerStatusChange(vtinst::UPGRADING_FIRMWARE);

    // A screen reader speaks the focused button with its description: the
    // result. (scripts/a11y-check.sh shows it with a real one.)
    window.mainWidget()->showUpgradeReport(vtinst::FwUpgradeInfoType(type), report);
    QCOMPARE(focused(), QStringLiteral("home-ok-button"));
    QCOMPARE(QApplication::focusWidget()->accessibleDescription(), report);

    window.onInstallerStatusChange(vtinst::READY);
    QCOMPARE(focused(), QStringLiteral("upgrade-button"));
}

void TestMainWindow::pictureButtonsAreDescribed()
{
    MainWindow window;
    // The boards' panel makes its pictures when it is first shown.
    window.mainWidget()->panelContainer()->setPanel(vtinst::ALT_TARNEL);
    window.show();
    TarnelTest wizard;
    QList<ImageButton *> pictures = window.findChildren<ImageButton *>();
    pictures += wizard.findChildren<ImageButton *>();
    // Two store badges, the logo, two boards; the wizard's four drawings and logo.
    QCOMPARE(pictures.size(), 10);
    for (const ImageButton *picture : pictures) {
        QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(picture->objectName()));
        QCOMPARE(picture->toolTip(), picture->accessibleName());
        QVERIFY(!picture->isDefault());
        QVERIFY(!picture->autoDefault());
    }
}

void TestMainWindow::serverAndToolTextsArePlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << "<b>x</b>&y.bin";
    QTest::newRow("image") << "<img src=\"file:///etc/hostname\">";
    QTest::newRow("link") << "<a href=\"https://evil.invalid\">Click here</a>";
    QTest::newRow("entity") << "fish &amp; chips &lt;3";
    QTest::newRow("html document") << "<html><body><h1>Big</h1></body></html>";
    QTest::newRow("qt tag") << "<qt>rich</qt>";
    QTest::newRow("two blanks") << "my  fw.bin";
}

// What a label or tooltip puts on the screen, decided as Qt decides it.
static QString displayed(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The server's update message, the tool's reports on the status line and
// the file name in the footer are shown exactly as they came.
void TestMainWindow::serverAndToolTextsArePlain()
{
    QFETCH(QString, text);

    MainWindow window;
    window.onInstallerUpdateAvailable(
        QJsonObject{{QStringLiteral("version"), text}, {QStringLiteral("update_message"), text}});
    window.mainWidget()->showUpgradeReport(vtinst::ERROR, text);
    window.mainWidget()->footer()->onFirmwareFilenameChanged(text);

    for (const char *name :
         {"update-title-label", "update-overview-label", "status-label", "fw-version-label"}) {
        const QLabel *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label->text().contains(text), name);
        QVERIFY2(displayed(label->text(), label->textFormat()) == label->text(), name);
    }
    // Tooltips take rich text when the text looks like it.
    const QString tooltip = window.findChild<QLabel *>(QStringLiteral("fw-version-label"))->toolTip();
    QCOMPARE(displayed(tooltip, Qt::AutoText), text);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
