#include "SlipDecoder.h"

namespace {
constexpr char frameEnd = char(0xC0);
constexpr char escape = char(0xDB);
constexpr char escapedEnd = char(0xDC);
constexpr char escapedEscape = char(0xDD);
} // namespace

QList<SlipDecoder::Frame> SlipDecoder::feed(const QByteArray &bytes)
{
    QList<Frame> frames;
    for (char byte : bytes) {
        if (!m_inFrame) {
            if (byte == frameEnd) {
                m_inFrame = true;
                m_frame.clear();
                m_wireBytes = 1;
            }
            continue;
        }
        ++m_wireBytes;
        if (m_escape) {
            m_escape = false;
            m_frame.append(byte == escapedEnd ? frameEnd : byte == escapedEscape ? escape : byte);
        } else if (byte == escape) {
            m_escape = true;
        } else if (byte == frameEnd) {
            // Two delimiters in a row: the second opens the next frame.
            if (m_frame.isEmpty()) {
                m_wireBytes = 1;
                continue;
            }
            frames.append({m_frame, m_wireBytes});
            m_inFrame = false;
        } else {
            m_frame.append(byte);
        }
    }
    return frames;
}

QByteArray SlipDecoder::encode(const QByteArray &payload)
{
    QByteArray out;
    out.reserve(payload.size() + payload.size() / 16 + 2);
    out.append(frameEnd);
    for (char byte : payload) {
        if (byte == frameEnd)
            out.append(escape).append(escapedEnd);
        else if (byte == escape)
            out.append(escape).append(escapedEscape);
        else
            out.append(byte);
    }
    out.append(frameEnd);
    return out;
}
