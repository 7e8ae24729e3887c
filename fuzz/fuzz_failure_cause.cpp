// One line of the flashing tool's output, as the writer hands it to the
// failure-cause rules.
#include "FailureCause.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const FailureCause::Cause cause = FailureCause::ofLine(line);
    // The line's terminator never changes the cause.
    if (FailureCause::ofLine(line + QLatin1Char('\n')) != cause)
        __builtin_trap();
    // Every cause has its next step and its detail, on one line.
    const QString step = FailureCause::nextStep(cause);
    if (step.isEmpty() != (cause == FailureCause::Unknown) || step.contains(QLatin1Char('\n'))
        || FailureCause::logDetail(cause).isEmpty() != step.isEmpty())
        __builtin_trap();
    return 0;
}
