#pragma once

#include <QByteArray>
#include <QCryptographicHash>

// A whole ESP32 application image around the payload, as esptool's
// elf2image writes one: the 24-byte header, one segment holding the payload
// (padded to whole words), zeros up to the checksum byte at the end of a
// 16-byte block, and the SHA-256 of all that when withHash is set.
inline QByteArray esp32Image(const QByteArray &payload, bool withHash = true)
{
    QByteArray segment = payload;
    while (segment.size() % 4 != 0)
        segment.append('\0');

    QByteArray image(24, '\0');
    image[0] = char(0xE9);
    image[1] = 1;    // segment count
    image[2] = 2;    // flash mode DIO
    image[3] = 0x20; // 4 MB flash, 40 MHz
    image[23] = withHash ? 1 : 0;

    const auto appendLe32 = [&image](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            image.append(char((value >> shift) & 0xFF));
    };
    appendLe32(0x3F400020); // load address in the data ROM
    appendLe32(quint32(segment.size()));
    image += segment;

    quint8 checksum = 0xEF;
    for (const char byte : segment)
        checksum ^= quint8(byte);
    while (image.size() % 16 != 15)
        image.append('\0');
    image.append(char(checksum));
    if (withHash)
        image += QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    return image;
}
