// The whole installer as a user meets it: the application object built as
// main() builds it, in a temporary HOME, clicked through its real widgets,
// with a loopback HTTP server in the installer server's place and the
// simulated board written by the real esptool.
//   tst_app offline   the server refuses
//   tst_app online    the server offers a newer installer and new images
#include "App.h"
#include "BoardSim.h"
#include "Common.h"
#include "FlashLayout.h"
#include "Label.h"
#include "ListeningSocket.h"
#include "LogCapture.h"
#include "MainWindow.h"
#include "Robot.h"
#include "Settings.h"
#include "TarnelTest.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "UpgradeLock.h"
#include "UrlCatcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <memory>

namespace {

constexpr int flashTimeout = 60000;
const QString notice = QStringLiteral(
    "This Installer version will only work\nwith the new application \u2013 Ravelo.");
const QString uploaded = QStringLiteral("Firmware has been uploaded successfully.");
const QString refusedDrop = QStringLiteral(
    "A firmware upgrade is running; the dropped file is not uploaded.");
const QString refusedChoice = QStringLiteral(
    "A firmware upgrade is running; the firmware choice is not changed.");

// The images that the online server hands out: each key gets another
// variant's stand-in, so a replaced local file is told from the old one.
const QList<QPair<QString, QString>> servedImages = {
    {"VantorApp_ESP32", "morvane.bin"},
    {"VantorApp_morvane", "tilsor.bin"},
    {"VantorApp_tilsor", "perilo.bin"},
    {"VantorApp_perilo", "VantorApp.ino.bin"},
};

QString loopbackUrl(quint16 port, const QString &path)
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

// Replaces PATH while it exists.
class PathOverride
{
public:
    explicit PathOverride(const QByteArray &path)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~PathOverride() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

class AppTest : public QObject
{
    Q_OBJECT

public:
    AppTest(bool online, qintptr serverSocket)
        : m_online(online)
        , m_serverSocket(serverSocket)
    {}

private Q_SLOTS:
    void initTestCase();
    void startShowsLandingPanel();
    void updateOfferWaitsForTheUpgrade();
    void upgradeStepByStep();
    void noBoard();
    void anotherInstallerWritingRefusesUpgrade();
    void wizardChoosesVariant();
    void otherBoardsPanelChoosesVariant();
    void boardChoicesDuringUpgradeChangeNothing();
    void droppedFileIsFlashed();
    void dropAfterResultStartsNewUpgrade();
    void returnOnUnknownFileWritesNothing();
    void dataDirectoryOpensInFileManager();
    void dataDirectoryWithoutFileManagerProgram_data();
    void dataDirectoryWithoutFileManagerProgram();
    void closingDuringWriteIsLogged();
    void cleanupTestCase();

private:
    MainWindow *window() const;
    template<typename T>
    T *widget(const char *objectName) const;
    QPushButton *visibleButton(QWidget *parent, const char *objectName) const;
    TarnelTest *openWizard();
    QString statusText() const;
    // The status line's first line: the report's own text, without the next step.
    QString statusHeadline() const;
    QString footerText() const;
    // Writes what the robot has selected to a fresh simulated board, starting
    // with `start`, and returns the flash it leaves. `duringWrite` runs once
    // esptool has reported its first progress; the board is then paced like
    // a real link, so that the write goes on for a while.
    QByteArray flashWith(const std::function<void()> &start,
                         const std::function<void()> &duringWrite = {});
    void acknowledgeResult();
    void dropText(const QString &text);
    void serveOnlineSite();

    bool m_online;
    // Listens since before the application existed; the installer's request
    // waits in it until the server takes it over.
    qintptr m_serverSocket;
    TestHttpServer *m_server = nullptr;
    // Made once the test run has installed its own message handler.
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_work;
    Robot *m_robot = nullptr;
    // The simulated board of the write in progress, the only port the robot sees.
    QString m_boardPort;
};

MainWindow *AppTest::window() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *mainWindow = qobject_cast<MainWindow *>(widget))
            return mainWindow;
    }
    return nullptr;
}

template<typename T>
T *AppTest::widget(const char *objectName) const
{
    return window()->findChild<T *>(QString::fromLatin1(objectName));
}

QPushButton *AppTest::visibleButton(QWidget *parent, const char *objectName) const
{
    const QList<QPushButton *> buttons = parent->findChildren<QPushButton *>(
        QString::fromLatin1(objectName));
    for (QPushButton *button : buttons) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

TarnelTest *AppTest::openWizard()
{
    QTest::mouseClick(widget<QPushButton>("tarnel-test-button"), Qt::LeftButton);
    TarnelTest *wizard = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<TarnelTest *>(widget);
        if (candidate && candidate->isVisible())
            wizard = candidate;
    }
    return wizard;
}

QString AppTest::statusText() const
{
    return widget<Label>("status-label")->text();
}

QString AppTest::statusHeadline() const
{
    return statusText().section(QLatin1Char('\n'), 0, 0);
}

QString AppTest::footerText() const
{
    return widget<QLabel>("fw-version-label")->text();
}

void AppTest::serveOnlineSite()
{
    QJsonArray env;
    for (const auto &[key, served] : servedImages) {
        m_server->serve("/fw/" + served, FlashLayout::readImage(served));
        env.append(QJsonObject{{"name", key}, {"url", m_server->url("/fw/" + served)}});
    }
    const QJsonObject installer{{"version", "0.4.3"},
                                {"update_message", "Faster uploads & a new wizard."},
                                {"url",
                                 QJsonObject{{"windows", "https://example.invalid/setup.exe"}}}};
    m_server->serve("/api/v2/installer",
                    QJsonDocument(QJsonObject{{"installer", installer}, {"env", env}}).toJson());
}

void AppTest::initTestCase()
{
    QVERIFY(window());
    QVERIFY(window()->isVisible());
    m_robot = qApp->findChild<Robot *>();
    QVERIFY(m_robot);
    // Only the simulated board, never a real serial port of this machine. The
    // board takes a new port for every write, so the test names it itself.
    m_robot->setPortSource([this] {
        QList<Robot::PortInfo> ports;
        if (!m_boardPort.isEmpty())
            ports.append({0x0403, 0x6015, m_boardPort});
        return ports;
    });
    QVERIFY(m_work.isValid());
    m_log = std::make_unique<LogCapture>();
    m_server = new TestHttpServer(this);
}

void AppTest::startShowsLandingPanel()
{
    QCOMPARE(widget<QStackedWidget>("panel-container")->currentIndex(), int(vtinst::LANDING));
    QCOMPARE(statusText(), notice);
    QCOMPARE(footerText(), QStringLiteral("latest"));
    // Wayland desktops find the menu entry and its icon by this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(vtinst::settings::appId));

    if (m_online)
        return;
    QTRY_COMPARE(m_log->texts().count("Server data download failed. Will use local binaries."), 1);
    const QDir dataDir = vtinst::appDataDir();
    for (const QString &name :
         QStringList{"VantorApp.ino.bin", "morvane.bin", "tilsor.bin", "perilo.bin"})
        QCOMPARE(readFile(dataDir.filePath(name)), FlashLayout::readImage(name));
}

void AppTest::updateOfferWaitsForTheUpgrade()
{
    if (!m_online)
        QSKIP("The server offers nothing offline.");

    QTest::mouseClick(widget<QPushButton>("landing-ok-button"), Qt::LeftButton);
    QPointer<QWidget> dialog = window()->findChild<QWidget *>("update-dialog");
    QVERIFY(dialog);

    const QByteArray flash = flashWith(
        [this] { QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton); },
        [&] {
            // The server answers only now, while esptool writes.
            QVERIFY(m_server->listen(m_serverSocket));
            serveOnlineSite();
            QTRY_VERIFY_WITH_TIMEOUT(m_log->texts().contains("Your version is older."),
                                     flashTimeout);
            QVERIFY(m_robot->isUploading());
            QVERIFY2(!dialog->isVisible(), "The offer covers the bar of a running write.");
        });
    QCOMPARE(statusHeadline(), uploaded);
    // The write went on to its end, with the image that was selected.
    const QByteArray image = FlashLayout::readImage("VantorApp.ino.bin");
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    QVERIFY2(!dialog->isVisible(), "The offer came before the user saw the result.");

    // After OK the offer is shown.
    acknowledgeResult();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>("update-title-label")->text(),
             QStringLiteral("New Installer version (0.4.3) is available."));
    QCOMPARE(dialog->findChild<QLabel *>("update-overview-label")->text(),
             QStringLiteral("Faster uploads & a new wizard."));
    QTest::mouseClick(dialog->findChild<QPushButton *>("no-button"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    // The new images replace the local ones; the keys are listed in the
    // order of the variants they replace.
    const QDir dataDir = vtinst::appDataDir();
    for (int variant = vtinst::TARNEL; variant <= vtinst::PERILO; ++variant) {
        const QString local = dataDir.filePath(
            vtinst::binaryFilename(vtinst::BinaryVersion(variant)));
        QTRY_COMPARE(readFile(local), FlashLayout::readImage(servedImages[variant].second));
    }
}

QByteArray AppTest::flashWith(const std::function<void()> &start,
                              const std::function<void()> &duringWrite)
{
    static int session = 0;
    const QString flashFile = m_work.filePath(QStringLiteral("flash-%1.bin").arg(++session));
    BoardSim board;
    if (!board.start(flashFile, duringWrite ? QStringList{"--throttle"} : QStringList{}))
        return QByteArray();

    int progressReports = 0;
    bool result = false;
    const auto connection = connect(m_robot,
                                    &Robot::fwUpgradeInfo,
                                    this,
                                    [&](vtinst::FwUpgradeInfoType type) {
                                        progressReports += type == vtinst::PROGRESS;
                                        result = result || type == vtinst::SUCCESS
                                                 || type == vtinst::ERROR;
                                    });
    m_boardPort = board.portUrl();
    start();
    bool done = result || m_robot->isUploading();
    if (done && duringWrite) {
        done = QTest::qWaitFor([&] { return progressReports > 0 || result; }, flashTimeout);
        if (done)
            duringWrite();
    }
    done = done && QTest::qWaitFor([&] { return result; }, flashTimeout);
    m_boardPort.clear();
    disconnect(connection);
    if (!done || !board.waitForExit())
        return QByteArray();
    return readFile(flashFile);
}

void AppTest::acknowledgeResult()
{
    QPushButton *ok = widget<QPushButton>("home-ok-button");
    QVERIFY(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(statusText(), QStringLiteral("Ready"));
    QVERIFY(widget<QPushButton>("upgrade-button")->isVisible());
    QVERIFY(!ok->isVisible());
}

void AppTest::upgradeStepByStep()
{
    // Online, the landing panel was left for the upgrade that held the offer.
    if (!m_online)
        QTest::mouseClick(widget<QPushButton>("landing-ok-button"), Qt::LeftButton);
    QCOMPARE(widget<QStackedWidget>("panel-container")->currentIndex(), int(vtinst::HOME));
    QCOMPARE(statusText(), QStringLiteral("Ready"));
    QPushButton *upgrade = widget<QPushButton>("upgrade-button");
    QVERIFY(upgrade->isVisible());

    // What the user sees at each progress report: the bar and the line.
    QProgressBar *bar = window()->findChild<QProgressBar *>();
    QList<QPair<int, QString>> progressSeen;
    const auto connection = connect(m_robot,
                                    &Robot::fwUpgradeInfo,
                                    this,
                                    [&](vtinst::FwUpgradeInfoType type, const QString &text) {
                                        if (type == vtinst::PROGRESS) {
                                            QCOMPARE(bar->value(), text.toInt());
                                            QVERIFY(bar->isVisible());
                                            progressSeen.append({bar->value(), statusText()});
                                        }
                                    });
    m_log->clear();
    const QByteArray flash = flashWith([&] { QTest::mouseClick(upgrade, Qt::LeftButton); });
    disconnect(connection);

    QCOMPARE(statusHeadline(), uploaded);
    QVERIFY(!progressSeen.isEmpty());
    for (const auto &[value, text] : progressSeen)
        QCOMPARE(text, QStringLiteral("Uploading: %1%").arg(value));
    QCOMPARE(progressSeen.last().first, 100);

    // The status line went through every step, in order.
    const QStringList shown = m_log->startingWith(QStringLiteral("Set status label text to"));
    const QStringList steps = {"'Preparing for firmware upgrade...'",
                               "'Found connected Tarnel.'",
                               "'Uploading: ",
                               "'Firmware has been uploaded successfully."};
    int step = 0;
    for (const QString &line : shown) {
        if (step < steps.size() && line.contains(steps[step]))
            ++step;
    }
    QCOMPARE(step, steps.size());

    const QString defaultImage = m_online ? QStringLiteral("morvane.bin")
                                          : QStringLiteral("VantorApp.ino.bin");
    // The default selection's file, whichever image it holds.
    QCOMPARE(statusText().section(QLatin1Char('\n'), 1),
             QStringLiteral("VantorApp.ino.bin was written and verified."));
    const QByteArray image = FlashLayout::readImage(defaultImage);
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::noBoard()
{
    QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton);
    QCOMPARE(statusHeadline(), QStringLiteral("Couldn't find any tarnel port."));
    Label *status = widget<Label>("status-label");
    QCOMPARE(status->className(), QStringLiteral("error"));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0xff, 0x66, 0x66));
    acknowledgeResult();
    QCOMPARE(status->className(), QStringLiteral("info"));
}

void AppTest::anotherInstallerWritingRefusesUpgrade()
{
    // Another installer with the same data directory holds the upgrade lock.
    UpgradeLock otherInstaller(vtinst::appDataDir().path());
    QCOMPARE(otherInstaller.tryLock().outcome, UpgradeLock::ACQUIRED);

    QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton);
    QCOMPARE(statusHeadline(),
             QStringLiteral("Another installer is running. Close it, then try again."));
    QCOMPARE(widget<Label>("status-label")->className(), QStringLiteral("error"));
    QVERIFY(!m_robot->isUploading());
    acknowledgeResult();
}

void AppTest::wizardChoosesVariant()
{
    QPointer<TarnelTest> wizard = openWizard();
    QVERIFY(wizard);

    QTest::mouseClick(visibleButton(wizard, "tarnel-test__start-button"), Qt::LeftButton);
    // No cutout, then insulation: the Morvane.
    QTest::mouseClick(visibleButton(wizard, "tarnel-right-btn"), Qt::LeftButton);
    QTest::mouseClick(visibleButton(wizard, "tarnel-right-btn"), Qt::LeftButton);
    QCOMPARE(footerText(), QStringLiteral("morvane.bin"));
    QVERIFY(m_log->texts().contains("Fw ver chosen 1"));
    QTest::mouseClick(visibleButton(wizard, "tarnel-test__ok-btn"), Qt::LeftButton);
    QTRY_VERIFY(!wizard);

    const QByteArray flash = flashWith(
        [this] { QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton); });
    QCOMPARE(statusHeadline(), uploaded);
    const QByteArray image = readFile(vtinst::appDataDir().filePath("morvane.bin"));
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::otherBoardsPanelChoosesVariant()
{
    QStackedWidget *panels = widget<QStackedWidget>("panel-container");
    QTest::mouseClick(widget<QPushButton>("alt-tarnel-button"), Qt::LeftButton);
    QCOMPARE(panels->currentIndex(), int(vtinst::ALT_TARNEL));
    QVERIFY(!widget<Label>("status-label")->isVisible());

    QTest::mouseClick(widget<QPushButton>("tilsor-btn"), Qt::LeftButton);
    QCOMPARE(panels->currentIndex(), int(vtinst::HOME));
    QCOMPARE(statusText(), QStringLiteral("Ready"));
    QCOMPARE(footerText(), QStringLiteral("tilsor.bin"));

    const QByteArray flash = flashWith(
        [this] { QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton); });
    QCOMPARE(statusHeadline(), uploaded);
    const QByteArray image = readFile(vtinst::appDataDir().filePath("tilsor.bin"));
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::boardChoicesDuringUpgradeChangeNothing()
{
    // The Tilsor is selected from the flow before; the upgrade writes it.
    QCOMPARE(footerText(), QStringLiteral("tilsor.bin"));
    QStackedWidget *panels = widget<QStackedWidget>("panel-container");
    // A wizard left open, to be answered while the board is written.
    QPointer<TarnelTest> wizard = openWizard();
    QVERIFY(wizard);
    QTest::mouseClick(visibleButton(wizard, "tarnel-test__start-button"), Qt::LeftButton);
    m_log->clear();

    const QByteArray flash = flashWith(
        [this] { QTest::mouseClick(widget<QPushButton>("upgrade-button"), Qt::LeftButton); },
        [&] {
            // No cutout, then insulation: the Morvane.
            QTest::mouseClick(visibleButton(wizard, "tarnel-right-btn"), Qt::LeftButton);
            QTest::mouseClick(visibleButton(wizard, "tarnel-right-btn"), Qt::LeftButton);
            QVERIFY(m_log->texts().contains("Fw ver chosen 1"));
            wizard->close();

            // "Other boards", then the Perilo on its panel (clicked even where
            // the panel does not open while writing).
            QTest::mouseClick(widget<QPushButton>("alt-tarnel-button"), Qt::LeftButton);
            widget<QPushButton>("perilo-btn")->click();

            QVERIFY(m_robot->isUploading());
            QCOMPARE(footerText(), QStringLiteral("tilsor.bin"));
            QCOMPARE(m_log->texts().count(refusedChoice), 2);
            QVERIFY(!m_log->texts().contains("Set status label text to 'Ready'"));
            // The next progress report is on the line.
            QTRY_VERIFY(statusText().startsWith(QLatin1String("Uploading: ")));
            // The board panel stays closed over the bar.
            QCOMPARE(panels->currentIndex(), int(vtinst::HOME));
        });

    QCOMPARE(statusHeadline(), uploaded);
    QCOMPARE(footerText(), QStringLiteral("tilsor.bin"));
    const QByteArray image = readFile(vtinst::appDataDir().filePath("tilsor.bin"));
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    QVERIFY(!m_log->texts().contains("Set status label text to 'Ready'"));
    acknowledgeResult();
}

void AppTest::dropText(const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint centre = window()->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &enter);
    QDropEvent drop(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &drop);
}

void AppTest::droppedFileIsFlashed()
{
    // A file manager's drag: a percent-encoded URL ending in a line break.
    const QString custom = m_work.filePath("my firmware.bin");
    QVERIFY(writeFile(custom, FlashLayout::readImage("perilo.bin")));
    const QString other = m_work.filePath("other.bin");
    QVERIFY(writeFile(other, FlashLayout::readImage("tilsor.bin")));

    // Every progress text after the refused drop still says why it was refused.
    QStringList progressTexts;
    const auto connection = connect(m_robot,
                                    &Robot::fwUpgradeInfo,
                                    this,
                                    [&](vtinst::FwUpgradeInfoType type) {
                                        if (type == vtinst::PROGRESS)
                                            progressTexts.append(statusText());
                                    });
    const QByteArray flash = flashWith([&] {
        dropText(QString::fromLatin1(QUrl::fromLocalFile(custom).toEncoded()) + "\r\n");
        QCOMPARE(footerText(), custom);
        QVERIFY(!widget<QPushButton>("upgrade-button")->isVisible());
        // A second drop while the first is written changes nothing but the
        // status line, which tells why.
        dropText(QString::fromLatin1(QUrl::fromLocalFile(other).toEncoded()));
        QCOMPARE(footerText(), custom);
        QCOMPARE(statusText(), "Found connected Tarnel.\n" + refusedDrop);
    });
    disconnect(connection);
    QVERIFY(!progressTexts.isEmpty());
    for (const QString &text : std::as_const(progressTexts)) {
        QVERIFY2(text.startsWith(QLatin1String("Uploading: ")) && text.endsWith("%\n" + refusedDrop),
                 qPrintable(text));
    }
    // The result stands without the note.
    QCOMPARE(statusHeadline(), uploaded);
    QVERIFY(!statusText().contains(refusedDrop));
    QCOMPARE(m_log->texts().count(refusedDrop), 1);
    const QByteArray image = FlashLayout::readImage("perilo.bin");
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::dropAfterResultStartsNewUpgrade()
{
    const QString first = m_work.filePath("first.bin");
    QVERIFY(writeFile(first, FlashLayout::readImage("tilsor.bin")));
    const QString second = m_work.filePath("second.bin");
    QVERIFY(writeFile(second, FlashLayout::readImage("morvane.bin")));

    const QByteArray firstFlash = flashWith([&] { dropText(first); });
    QCOMPARE(statusHeadline(), uploaded);
    QVERIFY(widget<QPushButton>("home-ok-button")->isVisible());

    // The result waits for OK, but nothing runs: the drop is a new upgrade.
    m_log->clear();
    const QByteArray secondFlash = flashWith([&] { dropText(second); });
    QVERIFY(!m_log->texts().contains(refusedDrop));
    QCOMPARE(statusHeadline(), uploaded);
    QCOMPARE(footerText(), second);
    const QByteArray image = FlashLayout::readImage("morvane.bin");
    QCOMPARE(secondFlash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::returnOnUnknownFileWritesNothing()
{
    const QString text = m_work.filePath("notes.txt");
    QVERIFY(writeFile(text, "not firmware\n"));
    const QString footer = footerText();
    m_log->clear();

    // Return, pressed on the question the moment it shows.
    bool asked = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *question = QApplication::activeModalWidget();
        asked = question != nullptr;
        if (question)
            QTest::keyClick(question->focusWidget() ? question->focusWidget() : question,
                            Qt::Key_Return);
    });
    dropText(text);
    QVERIFY(asked);
    QVERIFY(m_log->startingWith("Custom upload requested: ").isEmpty());
    QVERIFY(!m_robot->isUploading());
    QCOMPARE(footerText(), footer);
    QCOMPARE(statusText(), QStringLiteral("Ready"));
    QVERIFY(widget<QPushButton>("upgrade-button")->isVisible());
}

void AppTest::dataDirectoryOpensInFileManager()
{
    // A stand-in file manager first on PATH records what it was asked to open.
    const QString bin = m_work.filePath("bin");
    const QString record = m_work.filePath("opened.txt");
    QVERIFY(writeFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + record.toUtf8() + "'\n"));
    QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const PathOverride path(bin.toUtf8() + ":" + qgetenv("PATH"));
    m_log->clear();

    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);

    const QByteArray expected = QDir::toNativeSeparators(vtinst::appDataDir().absolutePath()).toUtf8()
                                + "\n";
    QTRY_COMPARE(readFile(record), expected + expected);
    QCOMPARE(m_log->texts().count("Appdata requested."), 2);
}

void AppTest::dataDirectoryWithoutFileManagerProgram_data()
{
    QTest::addColumn<bool>("desktopOpensFolders");
    QTest::newRow("desktop services open it") << true;
    QTest::newRow("nothing opens it") << false;
}

void AppTest::dataDirectoryWithoutFileManagerProgram()
{
    QFETCH(bool, desktopOpensFolders);
    // No xdg-open, nor any other opener, on PATH.
    const QString emptyBin = m_work.filePath("empty-bin");
    QVERIFY(QDir().mkpath(emptyBin));
    const PathOverride path(emptyBin.toUtf8());
    std::unique_ptr<UrlCatcher> catcher;
    if (desktopOpensFolders)
        catcher = std::make_unique<UrlCatcher>(QStringLiteral("file"));
    m_log->clear();
    const QString before = statusText();

    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);

    const QString dir = vtinst::appDataDir().absolutePath();
    if (desktopOpensFolders) {
        QCOMPARE(catcher->urls, QList<QUrl>{QUrl::fromLocalFile(dir)});
        QCOMPARE(statusText(), before);
    } else {
        QVERIFY2(statusText().contains(QDir::toNativeSeparators(dir)), qPrintable(statusText()));
        QCOMPARE(m_log->startingWith("Couldn't open the data directory").size(), 1);
        QVERIFY(m_log->startingWith("Couldn't open the data directory").first().contains(dir));
    }
}

void AppTest::closingDuringWriteIsLogged()
{
    // Closing asks nothing, also during a write, and the program ends; the
    // log tells that the write was ended by the close.
    const QString image = m_work.filePath("closing.bin");
    QVERIFY(writeFile(image, FlashLayout::readImage("perilo.bin")));
    BoardSim board;
    QVERIFY(board.start(m_work.filePath("flash-closed.bin"), {"--throttle"}));
    m_boardPort = board.portUrl();
    bool writing = false;
    const auto connection = connect(m_robot,
                                    &Robot::fwUpgradeInfo,
                                    this,
                                    [&](vtinst::FwUpgradeInfoType type) {
                                        writing = writing || type == vtinst::PROGRESS;
                                    });
    const auto disconnectAtEnd = qScopeGuard([&] { disconnect(connection); });
    dropText(image);
    QTRY_VERIFY_WITH_TIMEOUT(writing, flashTimeout);
    QVERIFY(m_robot->isUploading());
    m_log->clear();

    // The close arrives from the event loop of the running program.
    QTimer::singleShot(0, window(), [this] { window()->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(m_log->texts().count("Main window closed.\n"), 1);
    QCOMPARE(m_log->texts().count("The window was closed while the firmware was being "
                                  "written; the write is ended."),
             1);
}

void AppTest::cleanupTestCase()
{
    // The capture hands logging back to the test framework's handler, which
    // hands it back to the program's when the run ends: the application
    // object logs after that, as it ends a write that the close left running.
    m_log.reset();
}

int main(int argc, char **argv)
{
    const bool online = argc > 1 && std::strcmp(argv[1], "online") == 0;
    if (argc > 1) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }

    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("XDG_DATA_HOME");

    // The installer asks for the server document while App is being built,
    // so the server's address must be known before App exists, and a server
    // needs the application's event loop. A plain listening socket bridges
    // the two: made now, its address goes into the configuration, the
    // request waits in its backlog, and the server takes the socket over
    // when the test lets it answer.
    ListeningSocket serverSocket;
    vtinst::AppConfig config = vtinst::AppConfig::defaults();
    if (online) {
        if (!serverSocket.isValid())
            return 1;
        config.serverDocumentUrl = QUrl(loopbackUrl(serverSocket.port(), "/api/v2/installer"));
    } else {
        // Nothing listens there: the connection is refused at once.
        config.serverDocumentUrl = QUrl(loopbackUrl(1, "/api/v2/installer"));
    }

    if (!App::startUp())
        return 1;
    App app(argc, argv, config);
    AppTest test(online, online ? serverSocket.take() : -1);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
