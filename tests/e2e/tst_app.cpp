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
#include "LogCapture.h"
#include "LoopbackFileServer.h"
#include "MainWindow.h"
#include "Robot.h"
#include "TarnelTest.h"
#include "TestFiles.h"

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
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <memory>

namespace {

constexpr int flashTimeout = 60000;
const QString notice = QStringLiteral(
    "This Installer version will only work\nwith the new application \u2013 Ravelo.");

// The images that the online server hands out: each key gets another
// variant's stand-in, so a replaced local file is told from the old one.
const QList<QPair<QString, QString>> servedImages = {
    {"VantorApp_ESP32", "morvane.bin"},
    {"VantorApp_morvane", "tilsor.bin"},
    {"VantorApp_tilsor", "perilo.bin"},
    {"VantorApp_perilo", "VantorApp.ino.bin"},
};

} // namespace

class AppTest : public QObject
{
    Q_OBJECT

public:
    explicit AppTest(bool online)
        : m_online(online)
    {}

private Q_SLOTS:
    void initTestCase();
    void startShowsLandingPanel();
    void updateOfferAndImages();
    void upgradeStepByStep();
    void noBoard();
    void wizardChoosesVariant();
    void otherBoardsPanelChoosesVariant();
    void droppedFileIsFlashed();
    void dataDirectoryOpensInFileManager();

private:
    MainWindow *window() const;
    template<typename T>
    T *widget(const char *objectName) const;
    QPushButton *visibleButton(QWidget *parent, const char *objectName) const;
    QString statusText() const;
    // The status line's first line: the report's own text, without the next step.
    QString statusHeadline() const;
    QString footerText() const;
    // Writes what the robot has selected to a fresh simulated board, starting
    // with `start`, and returns the flash it leaves.
    QByteArray flashWith(const std::function<void()> &start);
    void acknowledgeResult();
    void dropText(const QString &text);

    bool m_online;
    // Made once the test run has installed its own message handler.
    std::unique_ptr<LogCapture> m_log;
    QTemporaryDir m_work;
    Robot *m_robot = nullptr;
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

void AppTest::initTestCase()
{
    QVERIFY(window());
    QVERIFY(window()->isVisible());
    m_robot = qApp->findChild<Robot *>();
    QVERIFY(m_robot);
    // Only the simulated board, never a real serial port of this machine.
    m_robot->setPortSource([] {
        const QString board = qEnvironmentVariable("VTINST_SIMULATED_BOARD");
        return board.isEmpty() ? QList<Robot::PortInfo>()
                               : QList<Robot::PortInfo>{{0x0403, 0x6015, board}};
    });
    QVERIFY(m_work.isValid());
    m_log = std::make_unique<LogCapture>();
}

void AppTest::startShowsLandingPanel()
{
    QCOMPARE(widget<QStackedWidget>("panel-container")->currentIndex(), int(vtinst::LANDING));
    QCOMPARE(statusText(), notice);
    QCOMPARE(footerText(), QStringLiteral("latest"));

    if (m_online)
        return;
    QTRY_COMPARE(m_log->texts().count("Server data download failed. Will use local binaries."), 1);
    const QDir dataDir = vtinst::appDataDir();
    for (const QString &name :
         QStringList{"VantorApp.ino.bin", "morvane.bin", "tilsor.bin", "perilo.bin"})
        QCOMPARE(readFile(dataDir.filePath(name)), FlashLayout::readImage(name));
}

void AppTest::updateOfferAndImages()
{
    if (!m_online)
        QSKIP("The server offers nothing offline.");

    QPointer<QWidget> dialog;
    QTRY_VERIFY((dialog = window()->findChild<QWidget *>("update-dialog")) && dialog->isVisible());
    QCOMPARE(dialog->findChild<QLabel *>("update-title-label")->text(),
             QStringLiteral("New Installer version (0.4.3) is available."));
    QCOMPARE(dialog->findChild<QLabel *>("update-overview-label")->text(),
             QStringLiteral("Faster uploads & a new wizard."));
    QTest::mouseClick(dialog->findChild<QPushButton *>("no-button"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    const QDir dataDir = vtinst::appDataDir();
    // The keys are listed in the order of the variants they replace.
    for (int variant = vtinst::TARNEL; variant <= vtinst::PERILO; ++variant) {
        const QString local = dataDir.filePath(
            vtinst::binaryFilename(vtinst::BinaryVersion(variant)));
        QTRY_COMPARE(readFile(local), FlashLayout::readImage(servedImages[variant].second));
    }
}

QByteArray AppTest::flashWith(const std::function<void()> &start)
{
    static int session = 0;
    const QString flashFile = m_work.filePath(QStringLiteral("flash-%1.bin").arg(++session));
    BoardSim board;
    if (!board.start(flashFile, {"--once"}))
        return QByteArray();
    qputenv("VTINST_SIMULATED_BOARD", board.portUrl().toUtf8());
    start();
    const bool done = QTest::qWaitFor(
        [this] {
            return statusHeadline() == QLatin1String("Firmware has been uploaded successfully.")
                   || widget<Label>("status-label")->className() == QLatin1String("error");
        },
        flashTimeout);
    qunsetenv("VTINST_SIMULATED_BOARD");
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

    QCOMPARE(statusHeadline(), QStringLiteral("Firmware has been uploaded successfully."));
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

void AppTest::wizardChoosesVariant()
{
    QTest::mouseClick(widget<QPushButton>("tarnel-test-button"), Qt::LeftButton);
    QPointer<TarnelTest> wizard;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<TarnelTest *>(widget))
            wizard = candidate;
    }
    QVERIFY(wizard);
    QVERIFY(wizard->isVisible());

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
    QCOMPARE(statusHeadline(), QStringLiteral("Firmware has been uploaded successfully."));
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
    QCOMPARE(statusHeadline(), QStringLiteral("Firmware has been uploaded successfully."));
    const QByteArray image = readFile(vtinst::appDataDir().filePath("tilsor.bin"));
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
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

    const QByteArray flash = flashWith([&] {
        dropText(QString::fromLatin1(QUrl::fromLocalFile(custom).toEncoded()) + "\r\n");
        QCOMPARE(footerText(), custom);
        QVERIFY(!widget<QPushButton>("upgrade-button")->isVisible());
        // A second drop while the first is written changes nothing.
        dropText(QString::fromLatin1(QUrl::fromLocalFile(other).toEncoded()));
        QCOMPARE(footerText(), custom);
    });
    QCOMPARE(statusHeadline(), QStringLiteral("Firmware has been uploaded successfully."));
    QCOMPARE(m_log->texts().count(
                 "A firmware upgrade is running; the dropped file is not uploaded."),
             1);
    const QByteArray image = FlashLayout::readImage("perilo.bin");
    QCOMPARE(flash.mid(FlashLayout::appOffset, image.size()), image);
    acknowledgeResult();
}

void AppTest::dataDirectoryOpensInFileManager()
{
    // A stand-in file manager first on PATH records what it was asked to open.
    const QString bin = m_work.filePath("bin");
    const QString record = m_work.filePath("opened.txt");
    QVERIFY(writeFile(bin + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + record.toUtf8() + "'\n"));
    QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.toUtf8() + ":" + qgetenv("PATH"));

    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_L, Qt::ControlModifier);

    const QByteArray expected = QDir::toNativeSeparators(vtinst::appDataDir().absolutePath()).toUtf8()
                                + "\n";
    QTRY_COMPARE(readFile(record), expected + expected);
    QCOMPARE(m_log->texts().count("Appdata requested."), 2);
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
    qunsetenv("VTINST_SIMULATED_BOARD");

    LoopbackFileServer server;
    if (online) {
        const QDir site(home.filePath("site"));
        if (!server.start(site.absolutePath()))
            return 1;
        QJsonArray env;
        for (const auto &[key, served] : servedImages) {
            writeFile(site.filePath("fw/" + served), FlashLayout::readImage(served));
            env.append(QJsonObject{{"name", key}, {"url", server.url("/fw/" + served)}});
        }
        const QJsonObject installer{{"version", "0.4.3"},
                                    {"update_message", "Faster uploads & a new wizard."},
                                    {"url",
                                     QJsonObject{{"windows", "https://example.invalid/setup.exe"}}}};
        writeFile(site.filePath("api/v2/installer"),
                  QJsonDocument(QJsonObject{{"installer", installer}, {"env", env}}).toJson());
        qputenv("VTINST_SERVER_URL", server.url("/api/v2/installer").toUtf8());
    } else {
        // Nothing listens there: the connection is refused at once.
        qputenv("VTINST_SERVER_URL", "http://127.0.0.1:1/api/v2/installer");
    }

    App::startUp();
    App app(argc, argv, vtinst::AppConfig::fromEnvironment());
    AppTest test(online);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
