#pragma once

#include <QByteArray>
#include <QtGlobal>

// Small measuring helpers shared by the benchmark drivers. Every figure goes
// to standard output as one "key value" line for bench/bench.py.
namespace measure {

// CLOCK_MONOTONIC, the clock that the harness reads before it starts a driver.
qint64 monotonicNs();
// VmRSS and VmHWM of this process, in KiB.
qint64 residentKb();
qint64 peakResidentKb();
// Starts the peak (VmHWM) afresh from the current resident size.
bool resetPeakResident();
void report(const char *key, qint64 value);
void report(const char *key, const QByteArray &value);

} // namespace measure
