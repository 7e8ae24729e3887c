#include "BoardReport.h"
#include "BoardTile.h"
#include "Common.h"
#include "Dialog.h"
#include "FailureCause.h"
#include "FlashLayout.h"
#include "Station.h"
#include "StationWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The station window over two boards whose writes never end: a stand-in
// flashing tool that only waits.
class TestStationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tilesShowEachBoard();
    void closingAsks_data();
    void closingAsks();
    void nextStepsFitTheStation();

private:
    std::unique_ptr<Station> makeStation();

    QTemporaryDir m_dir;
    QString m_waitingTool;
};

namespace {

const QStringList boards{"socket://127.0.0.1:1", "socket://127.0.0.1:2"};

} // namespace

void TestStationWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(vtinst::appDataDir().mkpath("."));
    QVERIFY(QFile::copy(FlashLayout::firmwareDir() + "/VantorApp.ino.bin",
                        m_dir.filePath("VantorApp.ino.bin")));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_waitingTool = m_dir.filePath("waiting-tool");
    QFile tool(m_waitingTool);
    QVERIFY(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\necho 'Serial port waiting'\nexec sleep 60\n");
    tool.close();
    tool.setPermissions(tool.permissions() | QFile::ExeOwner);
    qputenv("VTINST_SIMULATED_BOARD", boards.join(',').toUtf8());
}

std::unique_ptr<Station> TestStationWindow::makeStation()
{
    vtinst::AppConfig config = vtinst::AppConfig::fromEnvironment();
    config.findFlashTool = [this] { return m_waitingTool; };
    auto station = std::make_unique<Station>(nullptr, config, QStringLiteral("test"));
    station->setPortSource([] { return QList<BoardPortFinder::PortInfo>(); });
    station->poll();
    return station;
}

void TestStationWindow::tilesShowEachBoard()
{
    auto station = makeStation();
    StationWindow window(station.get());
    window.show();
    QList<BoardTile *> tiles = window.findChildren<BoardTile *>();
    QCOMPARE(tiles.size(), 2);
    auto *summary = window.findChild<QLabel *>("station-summary");
    QCOMPARE(summary->text(), QStringLiteral("2 waiting"));

    QCOMPARE(station->writeAgain(boards.at(1)), Station::NotRefused);
    QCOMPARE(summary->text(), QStringLiteral("1 writing, 1 waiting"));
    QStringList names;
    for (const BoardTile *tile : std::as_const(tiles))
        names.append(tile->accessibleName());
    names.sort();
    QCOMPARE(names,
             QStringList({"Board at socket://127.0.0.1:1: Waiting",
                          "Board at socket://127.0.0.1:2: Connecting to the board..."}));
}

void TestStationWindow::closingAsks_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing writing") << false << QString() << true;
    QTest::newRow("Return answers No") << true << "Return" << false;
    QTest::newRow("No") << true << "no-button" << false;
    QTest::newRow("Yes") << true << "yes-button" << true;
}

void TestStationWindow::closingAsks()
{
    QFETCH(bool, writing);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    auto station = makeStation();
    StationWindow window(station.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (writing)
        QCOMPARE(station->writeAll(), Station::NotRefused);

    QStringList asked;
    QTimer::singleShot(0, this, [&asked, &answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            asked.append(label->text());
        QVERIFY(dialog->findChild<QPushButton *>("no-button")->isDefault());
        if (answer == "Return")
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            dialog->findChild<QPushButton *>(answer)->click();
    });
    window.close();
    QCOMPARE(window.isVisible(), !closed);
    if (writing)
        QVERIFY(asked.contains(
            "2 robots are being written. Closing stops them; they can be written again."));
    else
        QVERIFY(asked.isEmpty());
    // Answering No (or closing with nothing to stop) stops nothing.
    QCOMPARE(station->busyCount(), writing ? 2 : 0);
}

QTEST_MAIN(TestStationWindow)
// A tile has its own Write again and no OK or Upgrade button: no next step
// may send the user to those.
void TestStationWindow::nextStepsFitTheStation()
{
    for (int cause = FailureCause::Unknown; cause <= FailureCause::PortGone; ++cause) {
        StationBoard board;
        board.state = StationBoard::Failed;
        board.outcome = BoardWriter::Failed;
        board.cause = FailureCause::Cause(cause);
        const QString step = BoardReport::nextStep(board);
        QVERIFY2(!step.isEmpty(), qPrintable(QString::number(cause)));
        QVERIFY2(!step.contains(QLatin1String("OK")) && !step.contains(QLatin1String("Upgrade")),
                 qPrintable(step));
    }
}

#include "tst_stationwindow.moc"
