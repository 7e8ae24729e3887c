// Checks the firmware and support images in the resource tree against
// Espressif's published formats (application image, partition table).
#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/assets/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

quint32 le32(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

quint16 le16(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applicationImage_data();
    void applicationImage();
    void variantsDiffer();
    void partitionTable();
    void otaData();
};

void TestAssets::applicationImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("maxSize");
    QTest::newRow("tarnel") << "VantorApp.ino.bin" << 900000 << 1200000;
    QTest::newRow("morvane") << "morvane.bin" << 900000 << 1200000;
    QTest::newRow("tilsor") << "tilsor.bin" << 900000 << 1200000;
    QTest::newRow("perilo") << "perilo.bin" << 900000 << 1200000;
    QTest::newRow("bootloader") << "bootloader_qio_80m.bin" << 15000 << 20000;
}

void TestAssets::applicationImage()
{
    QFETCH(QString, name);
    QFETCH(int, minSize);
    QFETCH(int, maxSize);

    const QByteArray image = resource(name);
    QVERIFY(image.size() >= minSize && image.size() <= maxSize);

    // Image header (8 bytes) and extended header (16 bytes).
    QCOMPARE(quint8(image[0]), quint8(0xE9));
    const int segmentCount = quint8(image[1]);
    QVERIFY(segmentCount >= 1 && segmentCount <= 16);
    QCOMPARE(le16(image, 12), quint16(0)); // chip id: ESP32
    const bool hashAppended = image[23] == 1;
    QVERIFY(hashAppended);

    int offset = 24;
    quint8 checksum = 0xEF;
    for (int i = 0; i < segmentCount; ++i) {
        QVERIFY(offset + 8 <= image.size());
        const quint32 length = le32(image, offset + 4);
        QCOMPARE(length % 4, 0u);
        offset += 8;
        QVERIFY(offset + int(length) <= image.size());
        for (quint32 j = 0; j < length; ++j)
            checksum ^= quint8(image[offset + int(j)]);
        offset += int(length);
    }
    // The checksum byte ends a 16-byte block; the SHA-256 of all before follows.
    offset = (offset / 16) * 16 + 15;
    QCOMPARE(quint8(image[offset]), checksum);
    const int hashed = offset + 1;
    QCOMPARE(image.size(), hashed + 32);
    QCOMPARE(image.mid(hashed), QCryptographicHash::hash(image.left(hashed), QCryptographicHash::Sha256));
}

void TestAssets::variantsDiffer()
{
    const QByteArray tarnel = resource("VantorApp.ino.bin");
    QVERIFY(tarnel != resource("morvane.bin"));
    QVERIFY(resource("morvane.bin") != resource("tilsor.bin"));
    QVERIFY(resource("tilsor.bin") != resource("perilo.bin"));
}

void TestAssets::partitionTable()
{
    struct Entry
    {
        QByteArray name;
        quint8 type;
        quint8 subtype;
        quint32 offset;
        quint32 size;
    };
    const QList<Entry> expected = {
        {"nvs", 1, 0x02, 0x9000, 0x5000},
        {"otadata", 1, 0x00, 0xe000, 0x2000},
        {"app0", 0, 0x10, 0x10000, 0x140000},
        {"app1", 0, 0x11, 0x150000, 0x140000},
        {"spiffs", 1, 0x82, 0x290000, 0x170000},
    };

    const QByteArray table = resource("VantorApp.ino.partitions.bin");
    QCOMPARE(table.size(), 3072);
    int offset = 0;
    for (const Entry &entry : expected) {
        QCOMPARE(table.mid(offset, 2), QByteArray("\xAA\x50"));
        QCOMPARE(quint8(table[offset + 2]), entry.type);
        QCOMPARE(quint8(table[offset + 3]), entry.subtype);
        QCOMPARE(le32(table, offset + 4), entry.offset);
        QCOMPARE(le32(table, offset + 8), entry.size);
        QCOMPARE(table.mid(offset + 12, 16), entry.name + QByteArray(16 - entry.name.size(), '\0'));
        QCOMPARE(le32(table, offset + 28), 0u);
        offset += 32;
    }
    // The MD5 record covers the entries before it.
    QCOMPARE(table.mid(offset, 16), QByteArray("\xEB\xEB") + QByteArray(14, char(0xFF)));
    QCOMPARE(table.mid(offset + 16, 16), QCryptographicHash::hash(table.left(offset), QCryptographicHash::Md5));
    offset += 32;
    QCOMPARE(table.mid(offset), QByteArray(3072 - offset, char(0xFF)));

    // The layout fills a 4 MB flash.
    QCOMPARE(expected.last().offset + expected.last().size, 0x400000u);
}

void TestAssets::otaData()
{
    QCOMPARE(resource("boot_app0.bin"), QByteArray(8192, char(0xFF)));
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
