#include "OutputLineSplitter.h"
#include "ProgressParser.h"

#include <QBuffer>
#include <QTest>

class TestProgressParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void fromToolOutput_data();
    void fromToolOutput();
};

void TestProgressParser::parse_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isProgress");
    QTest::addColumn<QString>("progress");

    // esptool 4, as it writes to a pipe.
    QTest::newRow("esptool 4") << QByteArray("Writing at 0x0001e8fb... (22 %)\n") << true
                               << QStringLiteral("22");
    QTest::newRow("esptool 4, last")
        << QByteArray("Writing at 0x00057800... (100 %)\n") << true << QStringLiteral("100");
    QTest::newRow("esptool 4, CR LF")
        << QByteArray("Writing at 0x00010000... (14 %)\r\n") << true << QStringLiteral("14");
    QTest::newRow("last parenthesis wins")
        << QByteArray("Writing at (0x1000) (7 %)\n") << true << QStringLiteral("7");
    QTest::newRow("no parenthesis")
        << QByteArray("Writing at 0x00010000...\n") << true << QStringLiteral("Writing");
    QTest::newRow("space after parenthesis")
        << QByteArray("Writing at 0x00010000... ( 5 %)\n") << true << QString();
    QTest::newRow("invalid UTF-8")
        << QByteArray("Writing at \xff\xfe (9 %)\n") << true << QStringLiteral("9");

    // esptool 5 starts its progress lines with a carriage return when its
    // output is not a terminal.
    QTest::newRow("esptool 5") << QByteArray(
        "\rWriting at 0x0001e8fb [=====>                        ]  22.4% "
        "65536/292608 bytes... \n")
                               << true << QStringLiteral("22");
    QTest::newRow("esptool 5, first")
        << QByteArray("\rWriting at 0x00010000 [                              ]   0.0% "
                      "0/292608 bytes... \n")
        << true << QStringLiteral("0");
    QTest::newRow("esptool 5, last")
        << QByteArray("\rWriting at 0x00057800 [==============================] 100.0% "
                      "292608/292608 bytes... \n")
        << true << QStringLiteral("100");
    // The line splitting takes the carriage return off, or leaves it at the end.
    QTest::newRow("esptool 5 form without CR")
        << QByteArray("Writing at 0x0001e8fb [=====>       ]  22.4% 65536/292608 bytes... \n")
        << true << QStringLiteral("22");
    QTest::newRow("esptool 5 form ended by CR")
        << QByteArray("Writing at 0x0001e8fb [=====>       ]  22.4% 65536/292608 bytes... \r")
        << true << QStringLiteral("22");

    QTest::newRow("esptool 4 form after CR")
        << QByteArray("\rWriting at 0x00010000... (14 %)\n") << false << QString();
    QTest::newRow("CR, no percentage")
        << QByteArray("\rWriting at 0x00010000 [===]\n") << false << QString();
    QTest::newRow("leading spaces")
        << QByteArray("  Writing at 0x00010000... (14 %)\n") << false << QString();
    QTest::newRow("leading tab") << QByteArray("\tWriting at 0x00010000... (14 %)\n") << false
                                 << QString();
    QTest::newRow("lower case") << QByteArray("writing at 0x00010000... (14 %)\n") << false
                                << QString();
    QTest::newRow("connecting") << QByteArray("Connecting....\n") << false << QString();
    QTest::newRow("compressed") << QByteArray("Compressed 292608 bytes to 160583...\n") << false
                                << QString();
    QTest::newRow("wrote") << QByteArray(
        "Wrote 292608 bytes (160583 compressed) at 0x00010000 in 3.9 seconds "
        "(effective 600.1 kbit/s)...\n")
                           << false << QString();
    QTest::newRow("verified") << QByteArray("Hash of data verified.\n") << false << QString();
    QTest::newRow("empty") << QByteArray("\n") << false << QString();
}

void TestProgressParser::parse()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isProgress);
    QFETCH(QString, progress);

    const std::optional<QString> result = parseProgressLine(line);
    QCOMPARE(result.has_value(), isProgress);
    if (isProgress)
        QCOMPARE(*result, progress);
}

void TestProgressParser::fromToolOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("progress");

    QTest::newRow("esptool 4") << QByteArray(
        "Compressed 17584 bytes to 10307...\nWriting at 0x00001000... (100 %)\n"
        "Wrote 17584 bytes\nHash of data verified.\n")
                               << QStringList{"100"};
    // Into a pipe without TERM: each update starts with "\r" and ends with "\n".
    QTest::newRow("esptool 5, pipe")
        << QByteArray("\rWriting at 0x00010000 [                              ]   0.0% "
                      "0/292608 bytes... \n"
                      "\rWriting at 0x0001e8fb [=====>                        ]  22.4% "
                      "65536/292608 bytes... \n"
                      "\rWriting at 0x00057800 [==============================] 100.0% "
                      "292608/292608 bytes... \n")
        << QStringList{"0", "22", "100"};
    // On a terminal (or with TERM set): the bar is redrawn in place with "\r",
    // colours and cursor moves, and the line ends only at 100 %.
    QTest::newRow("esptool 5, terminal")
        << QByteArray("\r\x1b[KWriting at 0x00010000 [                              ]   0.0% "
                      "0/292608 bytes... \x1b[F"
                      "\r\x1b[KWriting at 0x0001e8fb [=====>                        ]  22.4% "
                      "65536/292608 bytes... \x1b[F"
                      "\r\x1b[KWriting at 0x00057800 [==============================] 100.0% "
                      "292608/292608 bytes... \n"
                      "\x1b[0;33mWarning:\x1b[0m done\n")
        << QStringList{"0", "22", "100"};
}

// The tool's raw output, cut into lines as the robot does, then parsed.
void TestProgressParser::fromToolOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, progress);

    QBuffer device(&output);
    QVERIFY(device.open(QIODevice::ReadOnly));
    OutputLineSplitter splitter;
    QStringList parsed;
    for (const QByteArray &line : splitter.readLines(device)) {
        if (const std::optional<QString> value = parseProgressLine(line))
            parsed.append(*value);
    }
    QCOMPARE(parsed, progress);
}

QTEST_GUILESS_MAIN(TestProgressParser)
#include "tst_progressparser.moc"
