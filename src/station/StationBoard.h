#pragma once

#include "BoardWriter.h"
#include "FailureCause.h"

#include <QString>

// One board of a station as the station knows it, keyed by its location
// (the serial port's system location).
struct StationBoard
{
    enum State { Waiting, Queued, Writing, Verified, Failed, Unplugged };
    QString location;
    QString usbPath;
    QString serialNumber;
    QString mac;
    State state = Waiting;
    bool present = true;
    // The image being written (0-based) of imageCount, and its percentage.
    int imageIndex = 0;
    int imageCount = 4;
    int percent = 0;
    // How the last write ended, and why it failed where the tool said so.
    BoardWriter::Outcome outcome = BoardWriter::Verified;
    FailureCause::Cause cause = FailureCause::Unknown;
    // How often the station has started a write on this board.
    int writes = 0;

    // The whole write's progress, 0 to 100, with each image counting alike.
    int overallPercent() const;
};
