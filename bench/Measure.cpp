#include "Measure.h"

#include <QFile>

#include <cstdio>
#include <ctime>

namespace measure {

namespace {

qint64 statusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 residentKb()
{
    const qint64 resident = statusField("VmRSS");
    // BENCH_SMAPS=FILE keeps the mappings behind the figure, to see where it goes.
    const QString smaps = qEnvironmentVariable("BENCH_SMAPS");
    if (!smaps.isEmpty()) {
        QFile source(QStringLiteral("/proc/self/smaps"));
        QFile target(smaps);
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(source.readAll());
    }
    return resident;
}

qint64 peakResidentKb()
{
    return statusField("VmHWM");
}

bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void report(const char *key, qint64 value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
    std::fflush(stdout);
}

void report(const char *key, const QByteArray &value)
{
    std::printf("%s %s\n", key, value.constData());
    std::fflush(stdout);
}

} // namespace measure
