#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// Cuts a tool's output into lines. A line ends at "\n", at "\r\n", or at a
// lone "\r": esptool 5 on a terminal redraws its progress bar with "\r" and
// ends the line only at 100 %. Terminal control sequences (CSI: colours,
// cursor moves) and OSC sequences (titles, links) are removed, so that each
// line reads as plain text.
class OutputLineSplitter
{
public:
    // A line's text is cut at this length: what follows up to its end is
    // dropped, with a warning, so a tool that never ends a line cannot fill
    // the memory.
    static constexpr qsizetype maxLineLength = 64 * 1024;

    // Reads everything the device has ready; returns the lines it completed,
    // each with its terminator. A lone "\r" with nothing before it carries
    // no text and is not returned.
    QList<QByteArray> readLines(QIODevice &device);

    // The unterminated rest of the output, for when the tool has ended;
    // empty when the output ended with a terminator.
    QByteArray takeFragment();

private:
    // Adds to the unended line, up to maxLineLength.
    void append(const QByteArray &text);

    QByteArray m_pending;
    // The unended line has been cut at maxLineLength (and the cut logged).
    bool m_cutShort = false;
    // The last read ended with "\r", which is not yet in m_pending.
    bool m_endsWithCr = false;
};
