#include "Common.h"
#include "StationBoard.h"
#include "StationRecord.h"
#include "TestFiles.h"

#include <QStandardPaths>
#include <QtTest>

// The station's CSV record: one whole row per write, fields that hold the
// separator or quotes quoted, and no file for a run that wrote nothing.
class TestStationRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsAreWholeAndQuoted_data();
    void rowsAreWholeAndQuoted();
    void noRowNoFile();
};

void TestStationRecord::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(vtinst::appDataDir().mkpath("."));
}

void TestStationRecord::rowsAreWholeAndQuoted_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "tilsor.bin" << "tilsor.bin";
    QTest::newRow("comma") << "/home/a,b/fw.bin" << "\"/home/a,b/fw.bin\"";
    QTest::newRow("quote") << "/home/\"x\"/fw.bin" << "\"/home/\"\"x\"\"/fw.bin\"";
    QTest::newRow("line break") << "/home/a\nb/fw.bin" << "\"/home/a\nb/fw.bin\"";
}

void TestStationRecord::rowsAreWholeAndQuoted()
{
    QFETCH(QString, firmware);
    QFETCH(QString, field);
    StationRecord record(QTest::currentDataTag());
    StationBoard board;
    board.location = "/dev/ttyUSB0";
    board.usbPath = "1-1.3";
    board.serialNumber = "DK0ABCDE";
    board.mac = "24:0a:c4:00:00:01";
    board.state = StationBoard::Failed;
    board.outcome = BoardWriter::Failed;
    board.cause = FailureCause::ConnectionLost;
    record.add(board, firmware, QByteArray(32, '\xab'), 12.34);
    board.state = StationBoard::Verified;
    board.outcome = BoardWriter::Verified;
    board.cause = FailureCause::Unknown;
    record.add(board, firmware, QByteArray(32, '\xab'), 9);

    const QString text = QString::fromUtf8(readFile(record.filePath()));
    const QString sha = QString("ab").repeated(32);
    const QString stem = ",/dev/ttyUSB0,1-1.3,DK0ABCDE,24:0a:c4:00:00:01," + field + "," + sha;
    QVERIFY(text.startsWith(StationRecord::header()));
    QVERIFY2(text.contains(stem + ",failed,connection lost,12.3\n"), qPrintable(text));
    QVERIFY2(text.contains(stem + ",verified,,9.0\n"), qPrintable(text));
    QCOMPARE(text.count("\n20"), 2);
}

void TestStationRecord::noRowNoFile()
{
    StationRecord record("empty");
    QVERIFY(record.filePath().isEmpty());
    QVERIFY(vtinst::appDataDir().entryList({"record-empty-*"}).isEmpty());
}

QTEST_GUILESS_MAIN(TestStationRecord)
#include "tst_stationrecord.moc"
