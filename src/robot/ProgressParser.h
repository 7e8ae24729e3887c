#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns one line of the flashing tool's output into a progress text.
// esptool 4 writes "Writing at 0x00010000... (14 %)"; esptool 5 writes
// "Writing at 0x0001e8fb [=====>   ]  22.4% 65536/292608 bytes...", after a
// "\r" that the line splitting usually has taken off already. Returns
// nothing for lines that are no progress; the text may be empty or not a
// number, and receivers take it as such.
std::optional<QString> parseProgressLine(const QByteArray &line);
