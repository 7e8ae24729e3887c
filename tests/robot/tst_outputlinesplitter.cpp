#include "OutputLineSplitter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>

// The splitting runs on an in-memory device: each piece stands for one
// read of the tool's output as it arrived.
class TestOutputLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void longLineIsBounded_data();
    void longLineIsBounded();
};

void TestOutputLineSplitter::split_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("fragment");

    QTest::newRow("nothing") << QByteArrayList{} << QByteArrayList{} << QByteArray();
    QTest::newRow("newlines") << QByteArrayList{"Connecting...\nChip is ESP32\n"}
                              << QByteArrayList{"Connecting...\n", "Chip is ESP32\n"}
                              << QByteArray();
    QTest::newRow("line in two pieces")
        << QByteArrayList{"Writing at 0x00010000... (3", " %)\n"}
        << QByteArrayList{"Writing at 0x00010000... (3 %)\n"} << QByteArray();
    QTest::newRow("CR LF is one end")
        << QByteArrayList{"Hash of data verified.\r\nLeaving...\r\n"}
        << QByteArrayList{"Hash of data verified.\r\n", "Leaving...\r\n"} << QByteArray();
    // A "\r" at the end of a piece waits for the next byte: it may be half of "\r\n".
    QTest::newRow("CR LF across pieces")
        << QByteArrayList{"Leaving...\r", "\nHard resetting\r", "Next"}
        << QByteArrayList{"Leaving...\r\n", "Hard resetting\r"} << QByteArray("Next");
    QTest::newRow("lone CR ends a line")
        << QByteArrayList{"\rWriting 10%\rWriting 20%\rWriting 30%\n"}
        << QByteArrayList{"Writing 10%\r", "Writing 20%\r", "Writing 30%\n"} << QByteArray();
    QTest::newRow("CSI sequences are dropped")
        << QByteArrayList{"\x1b[1;31mA fatal error occurred\x1b[0m\n\r\x1b[KWriting\x1b[F\r\x1b[2K"}
        << QByteArrayList{"A fatal error occurred\n", "Writing\r"} << QByteArray();
    QTest::newRow("CSI sequence across pieces") << QByteArrayList{"\x1b[1;", "31mred\x1b", "[0m\n"}
                                                << QByteArrayList{"red\n"} << QByteArray();
    // Window titles and links, ended by BEL or by ESC "\\"; an unended one
    // runs to the end of the line.
    QTest::newRow("OSC sequences are dropped")
        << QByteArrayList{"\x1b]0;esptool\x07"
                          "Connecting\n\x1b]8;;https://x.invalid\x1b\\link"
                          "\x1b]8;;\x1b\\ here\nA\x1b]2;unended\n"}
        << QByteArrayList{"Connecting\n", "link here\n", "A\n"} << QByteArray();
    QTest::newRow("OSC sequence across pieces")
        << QByteArrayList{"\x1b]0;esp", "tool\x07", "Wri", "ting\n"} << QByteArrayList{"Writing\n"}
        << QByteArray();
    QTest::newRow("other control bytes stay")
        << QByteArrayList{"tab\there\x1bX\n"} << QByteArrayList{"tab\there\x1bX\n"} << QByteArray();
    QTest::newRow("empty line stays")
        << QByteArrayList{"\n\n"} << QByteArrayList{"\n", "\n"} << QByteArray();
    QTest::newRow("unterminated rest") << QByteArrayList{"Connecting", "....", "."}
                                       << QByteArrayList{} << QByteArray("Connecting.....");
    QTest::newRow("CR alone at the end")
        << QByteArrayList{"done\n\r"} << QByteArrayList{"done\n"} << QByteArray();
}

void TestOutputLineSplitter::split()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, fragment);

    OutputLineSplitter splitter;
    QByteArrayList read;
    for (QByteArray piece : pieces) {
        QBuffer device(&piece);
        QVERIFY(device.open(QIODevice::ReadOnly));
        read += splitter.readLines(device);
        QVERIFY(device.atEnd());
    }
    QCOMPARE(read, lines);
    QCOMPARE(splitter.takeFragment(), fragment);
    QCOMPARE(splitter.takeFragment(), QByteArray());
}

void TestOutputLineSplitter::longLineIsBounded_data()
{
    QTest::addColumn<bool>("ended");
    QTest::newRow("ended by a newline") << true;
    QTest::newRow("never ended") << false;
}

// A tool that prints 40 MB without a line end: the work stays linear and
// the line is cut at the bound, once, with a warning; the next line is whole.
void TestOutputLineSplitter::longLineIsBounded()
{
    QFETCH(bool, ended);

    const QByteArray piece(64 * 1024, '.');
    OutputLineSplitter splitter;
    QByteArrayList lines;
    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg,
                         "A line of the flashing tool's output is longer than 65536 bytes; the "
                         "rest of it is dropped.");
    for (int i = 0; i < 640; ++i) {
        QByteArray data = piece;
        if (i == 0)
            data.prepend("Connecting");
        QBuffer device(&data);
        QVERIFY(device.open(QIODevice::ReadOnly));
        lines += splitter.readLines(device);
    }
    QByteArray tail = ended ? "\nHash of data verified.\n" : "";
    QBuffer device(&tail);
    QVERIFY(device.open(QIODevice::ReadOnly));
    lines += splitter.readLines(device);
    const QByteArray fragment = splitter.takeFragment();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));

    const QByteArray cut = "Connecting" + QByteArray(OutputLineSplitter::maxLineLength - 10, '.');
    if (ended) {
        QCOMPARE(lines, QByteArrayList({cut + "\n", "Hash of data verified.\n"}));
        QCOMPARE(fragment, QByteArray());
    } else {
        QCOMPARE(lines, QByteArrayList());
        QCOMPARE(fragment, cut);
    }
}

QTEST_GUILESS_MAIN(TestOutputLineSplitter)
#include "tst_outputlinesplitter.moc"
