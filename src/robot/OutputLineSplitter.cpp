#include "OutputLineSplitter.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr char escape = '\x1b';
constexpr char bell = '\x07';

// Removes every CSI sequence (ESC "[", parameter bytes 0x30 to 0x3F,
// intermediate bytes 0x20 to 0x2F and one final byte 0x40 to 0x7E) and every
// OSC sequence (ESC "]" up to BEL or ESC "\", such as a window title or a
// link). An unfinished sequence at the end is removed as well, up to the
// line's end.
QByteArray withoutControlSequences(const QByteArray &text)
{
    if (!text.contains(escape))
        return text;
    QByteArray plain;
    plain.reserve(text.size());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char next = i + 1 < size ? text.at(i + 1) : '\0';
        if (text.at(i) != escape || (next != '[' && next != ']')) {
            plain.append(text.at(i++));
            continue;
        }
        i += 2;
        if (next == ']') {
            // An unended one stops at the line's end, which stays.
            while (i < size && text.at(i) != bell && text.at(i) != '\n' && text.at(i) != '\r'
                   && !(text.at(i) == escape && i + 1 < size && text.at(i + 1) == '\\'))
                ++i;
            if (i < size && text.at(i) == bell)
                ++i;
            else if (i < size && text.at(i) == escape)
                i += 2;
            continue;
        }
        while (i < size && text.at(i) >= 0x30 && text.at(i) <= 0x3f)
            ++i;
        while (i < size && text.at(i) >= 0x20 && text.at(i) <= 0x2f)
            ++i;
        if (i < size && text.at(i) >= 0x40 && text.at(i) <= 0x7e)
            ++i;
    }
    return plain;
}

} // namespace

QList<QByteArray> OutputLineSplitter::readLines(QIODevice &device)
{
    const QByteArray data = device.readAll();
    QList<QByteArray> lines;
    const auto complete = [this, &lines](const QByteArray &terminator) {
        const QByteArray line = withoutControlSequences(m_pending + terminator);
        if (line != "\r")
            lines.append(line);
        m_pending.clear();
        m_cutShort = false;
    };
    qsizetype start = 0;
    // A "\r" that ended the last read may be the first half of "\r\n".
    if (m_endsWithCr) {
        m_endsWithCr = false;
        const bool crlf = !data.isEmpty() && data.at(0) == '\n';
        complete(crlf ? QByteArray("\r\n") : QByteArray("\r"));
        start = crlf ? 1 : 0;
    }
    // Each byte is looked at once; only the unended rest is kept.
    for (qsizetype i = start; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c != '\n' && c != '\r')
            continue;
        append(data.mid(start, i - start));
        if (c == '\r' && i + 1 == data.size()) {
            m_endsWithCr = true;
            return lines;
        }
        const bool crlf = c == '\r' && data.at(i + 1) == '\n';
        complete(crlf ? QByteArray("\r\n") : QByteArray(1, c));
        if (crlf)
            ++i;
        start = i + 1;
    }
    append(data.mid(start));
    return lines;
}

QByteArray OutputLineSplitter::takeFragment()
{
    QByteArray fragment = withoutControlSequences(m_pending);
    if (m_endsWithCr && !fragment.isEmpty())
        fragment.append('\r');
    m_pending.clear();
    m_cutShort = false;
    m_endsWithCr = false;
    return fragment;
}

void OutputLineSplitter::append(const QByteArray &text)
{
    const qsizetype room = maxLineLength - m_pending.size();
    if (text.size() <= room) {
        m_pending += text;
        return;
    }
    m_pending += text.left(room);
    if (!m_cutShort)
        qWarning("A line of the flashing tool's output is longer than %lld bytes; the rest of it "
                 "is dropped.",
                 static_cast<long long>(maxLineLength));
    m_cutShort = true;
}
