#pragma once

#include "StationBoard.h"

#include <QCoreApplication>
#include <QString>

// What a board's write came to, in words for the station's tiles and the
// command line: its state, and for a failure the first line and the next step.
class BoardReport
{
    Q_DECLARE_TR_FUNCTIONS(BoardReport)

public:
    static QString stateText(const StationBoard &board);
    // The failure in one line; empty unless the board failed.
    static QString firstLine(const StationBoard &board);
    // What to do about the failure; empty unless the board failed.
    static QString nextStep(const StationBoard &board);
    // Where the board is plugged in, as the user knows the place.
    static QString placeName(const StationBoard &board);
    // "12 verified, 1 failed, 3 writing, 2 waiting"; counts of zero are left
    // out, except when there is no board at all.
    static QString summary(int verified, int failed, int writing, int waiting);
};
