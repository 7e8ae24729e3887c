// Writes development stand-ins for the firmware and support images:
//   asset-gen OUTPUT_DIR
// The images are valid for the ESP32 image format and the partition table
// format, but they are not real firmware: a board flashed with them will not run.
#include "Esp32Image.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

// Flash header bytes: QIO (0) for the bootloader, DIO (2) for applications;
// 4 MB flash (0x20) with 80 MHz (0x0F) or 40 MHz (0x00).
constexpr quint8 modeQio = 0x00;
constexpr quint8 modeDio = 0x02;
constexpr quint8 size4MbFreq80 = 0x2F;
constexpr quint8 size4MbFreq40 = 0x20;

// Firmware-like filler: 16 distinct byte values from a seeded generator, so
// that it compresses about as well as real code does and differs per seed.
QByteArray filler(int size, quint32 seed)
{
    static const char alphabet[]
        = "\x00\x06\x21\x36\x41\x66\x80\x91\xa2\xb1\xc0\xd0\xe0\xf0\x1c\x3d";
    QByteArray data(size, Qt::Uninitialized);
    quint32 state = seed;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        data[i] = alphabet[(state >> 24) & 0x0F];
    }
    return data;
}

void putText(QByteArray &out, int offset, int width, const QByteArray &text)
{
    out.replace(offset, qMin(width, int(text.size())), text.left(width));
}

// esp_app_desc_t, the 256-byte description at the start of an application's
// first segment.
QByteArray appDescription(const QByteArray &variant)
{
    QByteArray desc(256, '\0');
    qToLittleEndian<quint32>(0xABCD5432, desc.data());
    putText(desc, 16, 32, "stand-in-" + variant);
    putText(desc, 48, 32, "VantorApp");
    putText(desc, 80, 16, "00:00:00");
    putText(desc, 96, 16, "Jan  1 2026");
    putText(desc, 112, 32, "stand-in");
    return desc;
}

QByteArray applicationImage(const QByteArray &variant, quint32 seed, int textSize)
{
    Esp32Image image(modeDio, size4MbFreq40, 0x400811A8);
    image.addSegment(0x3F400020, appDescription(variant) + filler(196 * 1024, seed));
    image.addSegment(0x3FFBDB60, filler(20 * 1024, seed + 1));
    image.addSegment(0x40080000, filler(60 * 1024, seed + 2));
    image.addSegment(0x400D0020, filler(textSize, seed + 3));
    return image.toBinary();
}

QByteArray bootloaderImage()
{
    Esp32Image image(modeQio, size4MbFreq80, 0x4008067C);
    image.addSegment(0x3FFF0030, filler(2400, 7));
    image.addSegment(0x40078000, filler(12800, 8));
    image.addSegment(0x40080400, filler(2300, 9));
    return image.toBinary();
}

QByteArray partitionTable()
{
    struct Entry
    {
        const char *name;
        quint8 type;
        quint8 subtype;
        quint32 offset;
        quint32 size;
    };
    static const Entry entries[] = {
        {"nvs", 0x01, 0x02, 0x9000, 0x5000},
        {"otadata", 0x01, 0x00, 0xe000, 0x2000},
        {"app0", 0x00, 0x10, 0x10000, 0x140000},
        {"app1", 0x00, 0x11, 0x150000, 0x140000},
        {"spiffs", 0x01, 0x82, 0x290000, 0x170000},
    };

    QByteArray table;
    for (const Entry &entry : entries) {
        QByteArray record(32, '\0');
        record[0] = char(0xAA);
        record[1] = char(0x50);
        record[2] = char(entry.type);
        record[3] = char(entry.subtype);
        qToLittleEndian(entry.offset, record.data() + 4);
        qToLittleEndian(entry.size, record.data() + 8);
        putText(record, 12, 16, entry.name);
        table.append(record);
    }
    QByteArray md5Record(16, char(0xFF));
    md5Record[0] = char(0xEB);
    md5Record[1] = char(0xEB);
    md5Record.append(QCryptographicHash::hash(table, QCryptographicHash::Md5));
    table.append(md5Record);
    table.append(QByteArray(3072 - table.size(), char(0xFF)));
    return table;
}

bool write(const QDir &dir, const QString &name, const QByteArray &data)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "asset-gen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: asset-gen OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    const bool ok = write(dir,
                          QStringLiteral("VantorApp.ino.bin"),
                          applicationImage("tarnel", 100, 740 * 1024))
                    && write(dir,
                             QStringLiteral("morvane.bin"),
                             applicationImage("morvane", 200, 742 * 1024))
                    && write(dir,
                             QStringLiteral("tilsor.bin"),
                             applicationImage("tilsor", 300, 742 * 1024))
                    && write(dir,
                             QStringLiteral("perilo.bin"),
                             applicationImage("perilo", 400, 742 * 1024))
                    && write(dir, QStringLiteral("bootloader_qio_80m.bin"), bootloaderImage())
                    && write(dir, QStringLiteral("VantorApp.ino.partitions.bin"), partitionTable())
                    && write(dir, QStringLiteral("boot_app0.bin"), QByteArray(8192, char(0xFF)));
    return ok ? 0 : 1;
}
