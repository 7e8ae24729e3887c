// A dragged text or file name on its way to the robot.
#include "Common.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString path = vtinst::toAbsolutePath(text);
    // A file-system path (Qt also calls its ":" resource names absolute).
    if (!path.startsWith(QLatin1Char('/')))
        __builtin_trap();
    return 0;
}
