#pragma once

#include <QtGlobal>

// What writing to the flash costs on a real board, for the simulated board's
// timing model: the SPI NOR chip's erase and program times and the board's
// inflation of compressed data. Typical figures, not worst cases.
class FlashTiming
{
public:
    // Erases as esptool's flasher stub does (flasher_stub/stub_write_flash.c),
    // and the ROM loader here too: 4 KiB sectors up to a 64 KiB boundary,
    // whole 64 KiB blocks while more than a block remains, sectors for the
    // rest. Erases sectors
    // [*nextSector, *nextSector + count) of the *remaining still to erase in
    // this write and advances both; returns the milliseconds it takes.
    static double erase(qint64 *nextSector, qint64 *remaining, qint64 count);
    // Programming bytes of data, page by page.
    static double program(qint64 bytes);
    // Inflating compressed data into bytes of output.
    static double inflate(qint64 bytes);
};
