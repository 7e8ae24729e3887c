// A drag's plain text, up to the file name that reaches the robot.
#include "Common.h"
#include "DraggedFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const DraggedFile file = DraggedFile::fromText(text);

    // The first line of the text, without the blanks at its end.
    if (!text.startsWith(file.fileName) || file.fileName.contains(QLatin1Char('\n'))
        || (!file.fileName.isEmpty() && file.fileName.back().isSpace()))
        __builtin_trap();
    if (file.isFirmware && !file.fileName.endsWith(QLatin1String(".bin")))
        __builtin_trap();

    // An unrecognised file reaches the robot too, once the user agrees.
    const QString path = vtinst::toAbsolutePath(file.fileName);
    // A file-system path (Qt also calls its ":" resource names absolute).
    if (!path.startsWith(QLatin1Char('/')))
        __builtin_trap();
    // What was taken as firmware stays a firmware file on its way, whole.
    if (file.isFirmware && (!path.endsWith(QLatin1String(".bin")) || path.contains(QChar(0))))
        __builtin_trap();
    if (!file.isFirmware && file.fileName.endsWith(QLatin1String(".bin"))
        && !path.contains(QChar(0)))
        __builtin_trap();
    return 0;
}
