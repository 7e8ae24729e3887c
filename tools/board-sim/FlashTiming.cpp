#include "FlashTiming.h"

namespace {

// Winbond W25Q32JV, the 4 MB SPI NOR flash whose JEDEC id the simulated board
// reports, datasheet revision F (May 2017), 9.6 AC Electrical Characteristics,
// typical values: sector erase (4 KB) tSE 45 ms, block erase (64 KB) tBE2
// 150 ms, page program (256 bytes) tPP 0.4 ms.
constexpr double sectorEraseMs = 45;
constexpr double blockEraseMs = 150;
constexpr double pageProgramMs = 0.4;
constexpr qint64 pageSize = 256;
constexpr qint64 sectorsPerBlock = 16;

// The stub inflates with miniz's tinfl (esptool's flasher_stub/), the ROM
// with its own inflater. No published throughput was found for either on
// the ESP32; 4 MB of output a second is an assumption, a sixth of the time
// that programming the same bytes takes (0.4 ms for 256 bytes).
constexpr double inflateBytesPerMs = 4000;

} // namespace

double FlashTiming::erase(qint64 *nextSector, qint64 *remaining, qint64 count)
{
    double ms = 0;
    const qint64 end = *nextSector + count;
    while (*nextSector < end) {
        if (*nextSector % sectorsPerBlock == 0 && *remaining > sectorsPerBlock) {
            ms += blockEraseMs;
            *nextSector += sectorsPerBlock;
            *remaining -= sectorsPerBlock;
        } else {
            ms += sectorEraseMs;
            ++*nextSector;
            --*remaining;
        }
    }
    return ms;
}

double FlashTiming::program(qint64 bytes)
{
    return (bytes + pageSize - 1) / pageSize * pageProgramMs;
}

double FlashTiming::inflate(qint64 bytes)
{
    return bytes / inflateBytesPerMs;
}
