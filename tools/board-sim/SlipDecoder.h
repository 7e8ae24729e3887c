#pragma once

#include <QByteArray>
#include <QList>

// SLIP framing as the ESP32 serial loader uses it: frames between 0xC0 bytes,
// 0xC0 and 0xDB escaped as 0xDB 0xDC and 0xDB 0xDD.
class SlipDecoder
{
public:
    struct Frame
    {
        QByteArray payload;
        qint64 wireBytes; // bytes on the link, delimiters and escapes included
    };

    // Feeds received bytes; returns the frames they complete. Bytes outside a
    // frame (line noise) are dropped, as the ROM does.
    QList<Frame> feed(const QByteArray &bytes);

    static QByteArray encode(const QByteArray &payload);

private:
    QByteArray m_frame;
    qint64 m_wireBytes = 0;
    bool m_inFrame = false;
    bool m_escape = false;
};
