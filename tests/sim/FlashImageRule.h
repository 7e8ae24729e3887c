#pragma once

#include <QByteArray>
#include <QString>

// What esptool's write_flash puts into the flash for one file: the file
// itself, except that for an ESP32 image at the bootloader offset 0x1000 it
// rewrites the header's flash mode byte (2) and flash size/frequency byte (3)
// to the command line's --flash_mode, --flash_freq and --flash_size. It leaves
// a field alone when its option is "keep", or when the image carries an
// appended SHA-256 (extended header byte 15 is 1) and the field would change,
// as the digest would then no longer match. Data that does not start with
// 0xE9 or does not parse as an image is written unchanged.
class FlashImageRule
{
public:
    static constexpr quint32 bootloaderOffset = 0x1000;

    // size is an explicit size such as "4MB" (what "detect" resolved to) or "keep".
    FlashImageRule(const QString &mode, const QString &freq, const QString &size);

    QByteArray apply(quint32 offset, const QByteArray &file) const;

    static bool parsesAsImage(const QByteArray &file);

private:
    QString m_mode;
    QString m_freq;
    QString m_size;
};
