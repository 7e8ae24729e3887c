// One line of the flashing tool's output, as the robot's line reader hands it over.
#include "ProgressParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray line(reinterpret_cast<const char *>(data), int(size));
    const std::optional<QString> progress = parseProgressLine(line);
    if (progress && !line.startsWith("Writing at") && !line.startsWith("\rWriting at"))
        __builtin_trap();
    return 0;
}
