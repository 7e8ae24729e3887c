// Bytes that a download or a dropped file puts before the image check.
#include "FirmwareImage.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const QString problem = vtinst::firmwareImage::problem(bytes);
    // Whatever passes is what esptool would flash: it begins with 0xE9 and
    // carries a SHA-256 flag that esptool accepts.
    if (problem.isEmpty() && (size < 24 || data[0] != 0xE9 || data[23] > 1))
        __builtin_trap();
    return 0;
}
