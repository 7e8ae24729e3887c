// A version text from the server document.
#include "Common.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QVersionNumber version = vtinst::parseVersion(text);
    // One segment per dot-separated piece, always.
    if (version.segmentCount() != text.count(QLatin1Char('.')) + 1)
        __builtin_trap();
    QVersionNumber::compare(version, QVersionNumber(0, 4, 2));
    return 0;
}
