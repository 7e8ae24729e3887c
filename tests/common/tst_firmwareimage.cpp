#include "FirmwareImage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

struct Segment
{
    quint32 loadAddress;
    QByteArray data;
};

// An ESP32 application image as esptool's elf2image lays it out: the
// 24-byte header, the segments, padding up to the checksum byte at the end
// of a 16-byte block, and the SHA-256 of all that when the header asks.
QByteArray image(const QList<Segment> &segments, bool appendHash)
{
    QByteArray bytes(24, '\0');
    bytes[0] = char(0xE9);
    bytes[1] = char(segments.size());
    bytes[2] = 0x02; // DIO
    bytes[3] = 0x20; // 4 MB, 40 MHz
    qToLittleEndian<quint32>(0x40080000, bytes.data() + 4);
    bytes[23] = appendHash ? 1 : 0;
    quint8 checksum = 0xEF;
    for (const Segment &segment : segments) {
        char header[8];
        qToLittleEndian<quint32>(segment.loadAddress, header);
        qToLittleEndian<quint32>(quint32(segment.data.size()), header + 4);
        bytes.append(header, 8);
        bytes.append(segment.data);
        for (char c : segment.data)
            checksum ^= quint8(c);
    }
    bytes.append(QByteArray(15 - bytes.size() % 16, '\0'));
    bytes.append(char(checksum));
    if (appendHash)
        bytes.append(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return bytes;
}

QByteArray twoSegments(bool appendHash)
{
    return image({{0x3f400020, QByteArray("rodata and such", 15)},
                  {0x40080000, QByteArray(37, '\x5a')}},
                 appendHash);
}

QByteArray changedAt(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes.at(at) ^ 0x01);
    return bytes;
}

} // namespace

class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void problem_data();
    void problem();
};

void TestFirmwareImage::problem_data()
{
    QTest::addColumn<QByteArray>("data");
    // The reason; "any" for a refusal whatever its reason.
    QTest::addColumn<QString>("reason");

    QFile built(QStringLiteral(VTINST_FIRMWARE_BUILD_DIR "/VantorApp.ino.bin"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray hashed = twoSegments(true);
    const QByteArray plain = twoSegments(false);
    const qsizetype checksumAt = plain.size() - 1;

    QTest::newRow("the build's image") << built.readAll() << QString();
    QTest::newRow("with SHA-256") << hashed << QString();
    QTest::newRow("without SHA-256") << plain << QString();
    QTest::newRow("sixteen segments")
        << image(QList<Segment>(16, {0x3ffb0000, QByteArray(4, '\x11')}), true) << QString();
    QTest::newRow("empty segment") << image({{0x3ffb0000, QByteArray()}}, false) << QString();

    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("text") << QByteArray("#!/bin/sh\n")
                          << "it is not a firmware file (it does not begin with the byte 0xE9)";
    QTest::newRow("single 0xE9") << QByteArray(1, '\xe9')
                                 << "the file is too short to be a firmware file";
    QByteArray noise(4096, '\0');
    quint32 state = 2463534242u;
    for (char &c : noise) {
        // xorshift32: the same noise on every run.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = char(state);
    }
    noise[0] = char(0xE9);
    // Noise is damage, whatever its chip id bytes happen to hold.
    noise[12] = 9;
    noise[1] = char(0xC5);
    QTest::newRow("0xE9 and noise")
        << noise << "the file is damaged (its header names 197 segments)";
    noise[1] = 3;
    noise[23] = 1;
    QTest::newRow("0xE9, three segments and noise")
        << noise << "the file is incomplete (segment 1 is cut short)";
    noise[23] = char(0x7C);
    QTest::newRow("0xE9 and noise, SHA-256 flag 124")
        << noise << "the file is damaged (its header has 124 as its SHA-256 flag)";

    QTest::newRow("cut in the header")
        << hashed.left(20) << "the file is too short to be a firmware file";
    QTest::newRow("cut after the header")
        << hashed.left(24) << "the file is incomplete (segment 1 is cut short)";
    QTest::newRow("cut in a segment header")
        << hashed.left(28) << "the file is incomplete (segment 1 is cut short)";
    QTest::newRow("cut in the first segment")
        << hashed.left(40) << "the file is incomplete (segment 1 is cut short)";
    QTest::newRow("cut in the second segment")
        << hashed.left(60) << "the file is incomplete (segment 2 is cut short)";
    QTest::newRow("cut before the checksum")
        << hashed.left(checksumAt) << "the file is incomplete (it ends before its checksum)";
    QTest::newRow("cut in the SHA-256")
        << hashed.left(checksumAt + 17) << "the file is incomplete (it ends inside its SHA-256)";
    QTest::newRow("cut before the SHA-256")
        << hashed.left(checksumAt + 1) << "the file is incomplete (it ends inside its SHA-256)";

    QTest::newRow("wrong checksum")
        << changedAt(plain, checksumAt) << "the file is damaged (its checksum does not match)";
    QTest::newRow("changed data byte")
        << changedAt(plain, 40) << "the file is damaged (its checksum does not match)";
    QTest::newRow("wrong SHA-256") << changedAt(hashed, hashed.size() - 1)
                                   << "the file is damaged (its SHA-256 does not match)";

    // Any other value once made the check skip the SHA-256; esptool refuses
    // such an image.
    for (const int flag : {2, 0x80, 0xFF}) {
        QByteArray flagged = plain;
        flagged[23] = char(flag);
        QTest::newRow(qPrintable(QStringLiteral("SHA-256 flag %1").arg(flag)))
            << flagged
            << QStringLiteral("the file is damaged (its header has %1 as its SHA-256 flag)")
                   .arg(flag);
    }
    QByteArray otherChip = plain;
    otherChip[12] = 9;
    QTest::newRow("another chip")
        << otherChip
        << "it is made for another kind of chip (chip id 9), not for the robot's ESP32";

    QTest::newRow("no segments") << image({}, false)
                                 << "the file is damaged (its header names 0 segments)";
    QByteArray tooMany = image(QList<Segment>(17, {0x3ffb0000, QByteArray(4, '\x11')}), false);
    QTest::newRow("too many segments")
        << tooMany << "the file is damaged (its header names 17 segments)";
    QTest::newRow("too large") << image(
        {{0x3f400020, QByteArray(vtinst::firmwareImage::maxSize, '\x22')}},
        false) << "it is too large for the robot's firmware space (at most 1310720 bytes)";
    QTest::newRow("as large as the partition")
        << image({{0x3f400020, QByteArray(vtinst::firmwareImage::maxSize - 80, '\x22')}}, true)
        << QString();
}

void TestFirmwareImage::problem()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);

    const QString problem = vtinst::firmwareImage::problem(data);
    if (reason == QLatin1String("any"))
        QVERIFY(!problem.isEmpty());
    else
        QCOMPARE(problem, reason);
}

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
