// A dragged text or file name on its way to the robot.
#include "Common.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString path = toAbsolutePath(text);
    // Qt refuses to resolve names holding NUL and hands them back unchanged;
    // the flashing tool then reports the file as missing.
    if (!text.contains(QChar(0)) && !QDir::isAbsolutePath(path))
        __builtin_trap();
    return 0;
}
