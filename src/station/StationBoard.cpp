#include "StationBoard.h"

#include <algorithm>

int StationBoard::overallPercent() const
{
    if (state == Verified)
        return 100;
    if (imageCount <= 0)
        return 0;
    return std::clamp((imageIndex * 100 + percent) / imageCount, 0, 100);
}
