#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

// Cuts a tool's output into lines. A line ends at "\n", at "\r\n", or at a
// lone "\r": esptool 5 on a terminal redraws its progress bar with "\r" and
// ends the line only at 100 %. Terminal control sequences (CSI: colours,
// cursor moves) are removed, so that each line reads as plain text.
class OutputLineSplitter
{
public:
    // Reads everything the device has ready; returns the lines it completed,
    // each with its terminator. A lone "\r" with nothing before it carries
    // no text and is not returned.
    QList<QByteArray> readLines(QIODevice &device);

    // The unterminated rest of the output, for when the tool has ended;
    // empty when the output ended with a terminator.
    QByteArray takeFragment();

private:
    QByteArray m_pending;
};
