#pragma once

#include <QString>

// What the simulated board does; set from the command line.
struct SimOptions
{
    quint16 port = 0;         // 0 picks a free port
    QString portFile;         // where the chosen port number is written, if set
    QString flashFile;        // the 4 MiB flash contents
    bool once = false;        // end after the first session
    bool throttle = false;    // pace the link like a UART at the baud rate in use
    bool flashTiming = false; // erasing, programming and inflating take a real board's time
    int latencyMs = 0;        // a USB bridge's latency timer: replies reach the host on its ticks
    bool noSync = false;      // fault: never answer SYNC
    qint64 dropWriteAt = -1;  // fault: drop the link halfway through the write at this offset
    bool wrongMd5 = false;    // fault: report a wrong flash MD5
    quint64 mac = 0x240ac45a713e; // the base MAC in eFuse, 48 bits
};
