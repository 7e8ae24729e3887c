#include "AppConfig.h"
#include "BoardSim.h"
#include "Common.h"
#include "FlashLayout.h"
#include "LogCapture.h"
#include "SimBoards.h"
#include "Station.h"
#include "TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The station writing several simulated boards at once with the real esptool.
class TestStation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyBoardReachesItsOwnOutcome_data();
    void everyBoardReachesItsOwnOutcome();
    void writeFailedAgainTouchesOnlyTheFailed();
    void boardAddedLater_data();
    void boardAddedLater();
    void boardRemovedMidWriteLosesItsConnection();
    void queueKeepsToTheLimit();

private:
    // A station that sees only the simulated boards of the boards file.
    std::unique_ptr<Station> makeStation();
    void setBoards(const QStringList &urls);
    // Waits until the station has nothing writing or queued.
    bool waitIdle(Station &station, int msecs = 120000);

    QTemporaryDir m_dir;
    QString m_boardsFile;
};

namespace {

LogCapture &logCapture()
{
    static LogCapture capture(LogCapture::PassOnWarnings);
    return capture;
}

QList<QStringList> recordRows(const QString &path)
{
    QList<QStringList> rows;
    const QList<QByteArray> lines = readFile(path).split('\n');
    for (const QByteArray &line : lines.mid(1)) {
        if (!line.isEmpty())
            rows.append(QString::fromUtf8(line).split(QLatin1Char(',')));
    }
    return rows;
}

} // namespace

void TestStation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    logCapture();
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("esptool").isEmpty(),
             "no esptool on PATH; run scripts/provision-esptool.sh");
    QVERIFY(vtinst::appDataDir().mkpath("."));
    // The tool runs in the current directory with the images by bare name,
    // as in the installer's data directory.
    const QDir work(m_dir.filePath("data"));
    QVERIFY(work.mkpath("."));
    for (const auto &image : FlashLayout::images())
        QVERIFY(QFile::copy(FlashLayout::firmwareDir() + '/' + image.second,
                            work.filePath(image.second)));
    QVERIFY(QFile::copy(FlashLayout::firmwareDir() + "/tilsor.bin", work.filePath("tilsor.bin")));
    QVERIFY(QDir::setCurrent(work.path()));
    m_boardsFile = m_dir.filePath("boards.txt");
    qputenv("VTINST_SIMULATED_BOARDS_FILE", m_boardsFile.toUtf8());
}

void TestStation::init()
{
    setBoards({});
}

void TestStation::setBoards(const QStringList &urls)
{
    QVERIFY(writeFile(m_boardsFile, urls.join('\n').toUtf8()));
}

std::unique_ptr<Station> TestStation::makeStation()
{
    auto station = std::make_unique<Station>(nullptr,
                                             vtinst::AppConfig::fromEnvironment(),
                                             QStringLiteral("test"));
    // The machine's own serial ports stay untouched.
    station->setPortSource([] { return QList<BoardPortFinder::PortInfo>(); });
    return station;
}

bool TestStation::waitIdle(Station &station, int msecs)
{
    return QTest::qWaitFor([&station] { return station.busyCount() == 0; }, msecs);
}

void TestStation::everyBoardReachesItsOwnOutcome_data()
{
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<int>("cause");
    QTest::newRow("no answer to sync")
        << QStringList{"--fault-no-sync"} << int(FailureCause::BoardNotAnswering);
    QTest::newRow("link dropped") << QStringList{"--fault-drop-write", "0x10000"}
                                  << int(FailureCause::ConnectionLost);
    QTest::newRow("wrong md5") << QStringList{"--fault-wrong-md5"}
                               << int(FailureCause::NotVerified);
}

void TestStation::everyBoardReachesItsOwnOutcome()
{
    QFETCH(QStringList, fault);
    QFETCH(int, cause);
    SimBoards boards;
    QVERIFY(boards.start(3, 1, fault));
    setBoards(boards.urls());
    auto station = makeStation();
    station->setFirmware("tilsor.bin");
    station->poll();
    QCOMPARE(station->locations(), boards.urls());
    QCOMPARE(station->writeAll(), Station::NotRefused);
    QVERIFY(waitIdle(*station));

    for (int i = 0; i < 3; ++i) {
        const StationBoard board = station->board(boards.urls().at(i));
        QCOMPARE(board.state, i == 1 ? StationBoard::Failed : StationBoard::Verified);
        QCOMPARE(board.cause, FailureCause::Cause(i == 1 ? cause : FailureCause::Unknown));
        QCOMPARE(board.writes, 1);
    }
    for (int i : {0, 2}) {
        QVERIFY(boards.sim(i).waitForExit());
        QCOMPARE(station->board(boards.urls().at(i)).mac, SimBoards::macOf(i));
        const QByteArray image = readFile("tilsor.bin");
        QCOMPARE(readFile(boards.flashFile(i)).mid(FlashLayout::appOffset, image.size()), image);
    }

    // One row per board, each with its MAC and the image's SHA-256.
    const QList<QStringList> rows = recordRows(station->recordFile());
    QCOMPARE(rows.size(), 3);
    const QString sha = QString::fromLatin1(
        QCryptographicHash::hash(readFile("tilsor.bin"), QCryptographicHash::Sha256).toHex());
    QCOMPARE(sha.size(), 64);
    for (const QStringList &row : rows) {
        QCOMPARE(row.size(), 10);
        const int i = int(boards.urls().indexOf(row.at(1)));
        QVERIFY2(i >= 0, qPrintable(row.join(',')));
        QCOMPARE(row.at(6), sha);
        QCOMPARE(row.at(7), i == 1 ? QStringLiteral("failed") : QStringLiteral("verified"));
        if (i != 1 || cause != FailureCause::BoardNotAnswering)
            QCOMPARE(row.at(4), SimBoards::macOf(i));
    }
}

void TestStation::writeFailedAgainTouchesOnlyTheFailed()
{
    SimBoards boards;
    QVERIFY(boards.start(3, 2, {"--fault-no-sync"}));
    setBoards(boards.urls());
    auto station = makeStation();
    station->poll();
    QCOMPARE(station->writeAll(), Station::NotRefused);
    QVERIFY(waitIdle(*station));
    QCOMPARE(station->count(StationBoard::Failed), 1);

    // The verified boards' simulators have ended: writing them again would fail.
    QVERIFY(boards.restart(2));
    QCOMPARE(station->writeFailedAgain(), Station::NotRefused);
    QVERIFY(waitIdle(*station));
    QCOMPARE(station->count(StationBoard::Verified), 3);
    QCOMPARE(station->board(boards.urls().at(0)).writes, 1);
    QCOMPARE(station->board(boards.urls().at(1)).writes, 1);
    QCOMPARE(station->board(boards.urls().at(2)).writes, 2);
    // Verified boards stay verified: nothing is written twice by accident.
    QCOMPARE(station->writeAll(), Station::NoBoard);
}

void TestStation::boardAddedLater_data()
{
    QTest::addColumn<bool>("autoStart");
    QTest::newRow("auto-start on") << true;
    QTest::newRow("auto-start off") << false;
}

void TestStation::boardAddedLater()
{
    QFETCH(bool, autoStart);
    auto station = makeStation();
    station->setAutoStart(autoStart);
    station->startPolling();
    QCOMPARE(station->locations().size(), 0);

    SimBoards boards;
    QVERIFY(boards.start(1));
    setBoards(boards.urls());
    QSignalSpy added(station.get(), &Station::boardAdded);
    QVERIFY(added.wait(3 * Station::pollIntervalMs));
    const QString location = boards.urls().constFirst();
    if (autoStart) {
        QTRY_COMPARE_WITH_TIMEOUT(station->board(location).state, StationBoard::Verified, 120000);
        QCOMPARE(station->board(location).mac, SimBoards::macOf(0));
    } else {
        // Past the auto-start delay and the next poll, the board still waits.
        QTest::qWait(Station::autoStartDelayMs + 2 * Station::pollIntervalMs);
        QCOMPARE(station->board(location).state, StationBoard::Waiting);
        QCOMPARE(station->board(location).writes, 0);
    }
}

void TestStation::boardRemovedMidWriteLosesItsConnection()
{
    SimBoards boards;
    // Paced like a real link, so that the write is still running when the
    // board goes away.
    QVERIFY(boards.start(2, 0, {"--throttle"}));
    setBoards(boards.urls());
    auto station = makeStation();
    station->startPolling();
    QCOMPARE(station->writeAll(), Station::NotRefused);
    const QString removed = boards.urls().at(0);
    QTRY_VERIFY_WITH_TIMEOUT(station->board(removed).imageIndex == 3
                                 && station->board(removed).percent > 0,
                             60000);
    setBoards({boards.urls().at(1)});
    boards.sim(0).kill();
    QVERIFY(waitIdle(*station));
    QCOMPARE(station->board(removed).state, StationBoard::Failed);
    QCOMPARE(station->board(removed).cause, FailureCause::ConnectionLost);
    QCOMPARE(station->board(boards.urls().at(1)).state, StationBoard::Verified);
}

void TestStation::queueKeepsToTheLimit()
{
    SimBoards boards;
    QVERIFY(boards.start(3));
    setBoards(boards.urls());
    auto station = makeStation();
    station->setLimit(2);
    station->poll();
    int most = 0;
    connect(station.get(), &Station::countsChanged, this, [&] {
        most = std::max(most, station->count(StationBoard::Writing));
    });
    QCOMPARE(station->writeAll(), Station::NotRefused);
    QTRY_COMPARE(station->count(StationBoard::Writing), 2);
    QCOMPARE(station->count(StationBoard::Queued), 1);
    QVERIFY(waitIdle(*station));
    QCOMPARE(most, 2);
    QCOMPARE(station->count(StationBoard::Verified), 3);
}

QTEST_GUILESS_MAIN(TestStation)
#include "tst_station.moc"
