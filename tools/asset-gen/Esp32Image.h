#pragma once

#include <QByteArray>
#include <QList>

// Builds images in the ESP32 application image format: a 24-byte header,
// segments, a checksum byte on a 16-byte boundary and an appended SHA-256.
class Esp32Image
{
public:
    struct Segment
    {
        quint32 loadAddress;
        QByteArray data; // padded to a multiple of 4 on output
    };

    Esp32Image(quint8 flashMode, quint8 flashSizeFreq, quint32 entryPoint);

    void addSegment(quint32 loadAddress, const QByteArray &data);
    QByteArray toBinary() const;

private:
    quint8 m_flashMode;
    quint8 m_flashSizeFreq;
    quint32 m_entryPoint;
    QList<Segment> m_segments;
};
