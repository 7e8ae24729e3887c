#pragma once

#include <QString>

// The file that a drag's plain text names, and whether it is taken as
// firmware. File managers put a list of URLs into a drag's text, one line
// per file and often with a line break after the last: only the first file
// counts, without the blanks around its end.
struct DraggedFile
{
    QString fileName;
    // The ".bin" suffix, case included, is the test; a name that holds a NUL
    // names no file and never passes.
    bool isFirmware = false;

    static DraggedFile fromText(const QString &text);
};
