#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns one line of the flashing tool's output into a progress text.
// esptool 4 writes "Writing at 0x00010000... (14 %)"; esptool 5 writes
// "\rWriting at 0x0001e8fb [=====>   ]  22.4% 65536/292608 bytes..." when its
// output is not a terminal. Returns nothing for lines that are no progress;
// the text may be empty or not a number, and receivers take it as such.
std::optional<QString> parseProgressLine(const QByteArray &line);
