#include "Esp32Image.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

Esp32Image::Esp32Image(quint8 flashMode, quint8 flashSizeFreq, quint32 entryPoint)
    : m_flashMode(flashMode)
    , m_flashSizeFreq(flashSizeFreq)
    , m_entryPoint(entryPoint)
{}

void Esp32Image::addSegment(quint32 loadAddress, const QByteArray &data)
{
    QByteArray padded = data;
    while (padded.size() % 4)
        padded.append('\0');
    m_segments.append({loadAddress, padded});
}

QByteArray Esp32Image::toBinary() const
{
    QByteArray out;
    out.append(char(0xE9));
    out.append(char(m_segments.size()));
    out.append(char(m_flashMode));
    out.append(char(m_flashSizeFreq));
    appendLe32(out, m_entryPoint);

    // Extended header: WP pin unused, default pin drive, chip ESP32 (0),
    // any revision from 0.0 to 3.99, SHA-256 appended.
    out.append(char(0xEE));
    out.append(3, '\0');
    appendLe16(out, 0x0000);
    out.append('\0');
    appendLe16(out, 0);
    appendLe16(out, 399);
    out.append(4, '\0');
    out.append(char(1));

    quint8 checksum = 0xEF;
    for (const Segment &segment : m_segments) {
        appendLe32(out, segment.loadAddress);
        appendLe32(out, quint32(segment.data.size()));
        out.append(segment.data);
        for (char byte : segment.data)
            checksum ^= quint8(byte);
    }
    while (out.size() % 16 != 15)
        out.append('\0');
    out.append(char(checksum));
    out.append(QCryptographicHash::hash(out, QCryptographicHash::Sha256));
    return out;
}
