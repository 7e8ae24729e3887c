#include "OutputLineSplitter.h"

#include <QIODevice>

namespace {

// Removes every CSI sequence: ESC "[", parameter bytes 0x30 to 0x3F,
// intermediate bytes 0x20 to 0x2F and one final byte 0x40 to 0x7E. An
// unfinished sequence at the end is removed as well.
QByteArray withoutControlSequences(const QByteArray &text)
{
    if (!text.contains('\x1b'))
        return text;
    QByteArray plain;
    plain.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != '\x1b' || i + 1 >= text.size() || text.at(i + 1) != '[') {
            plain.append(text.at(i++));
            continue;
        }
        i += 2;
        while (i < text.size() && text.at(i) >= 0x30 && text.at(i) <= 0x3f)
            ++i;
        while (i < text.size() && text.at(i) >= 0x20 && text.at(i) <= 0x2f)
            ++i;
        if (i < text.size() && text.at(i) >= 0x40 && text.at(i) <= 0x7e)
            ++i;
    }
    return plain;
}

} // namespace

QList<QByteArray> OutputLineSplitter::readLines(QIODevice &device)
{
    m_pending += device.readAll();
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const char c = m_pending.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\r') {
            // A "\r" as the last byte so far may be the first half of "\r\n".
            if (i + 1 == m_pending.size())
                break;
            if (m_pending.at(i + 1) == '\n')
                ++i;
        }
        const QByteArray line = withoutControlSequences(m_pending.mid(start, i + 1 - start));
        if (line != "\r")
            lines.append(line);
        start = i + 1;
    }
    m_pending.remove(0, start);
    return lines;
}

QByteArray OutputLineSplitter::takeFragment()
{
    const QByteArray fragment = withoutControlSequences(m_pending);
    m_pending.clear();
    return fragment == "\r" ? QByteArray() : fragment;
}
