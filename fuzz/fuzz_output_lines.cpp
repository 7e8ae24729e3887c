// The flashing tool's output as it arrives, in reads of any size: the first
// byte of the input sets the size of the reads.
#include "OutputLineSplitter.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

// The fuzzer's inputs are small; the bound is reached by repeating them.
void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    qInstallMessageHandler(silence);
    const qsizetype readSize = 1 + data[0];
    QByteArray output(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // Long enough, repeated, to pass the line length bound now and then.
    if (data[0] == 0xff)
        output = output.repeated(1 + OutputLineSplitter::maxLineLength / (output.size() + 1));

    OutputLineSplitter splitter;
    qsizetype total = 0;
    for (qsizetype at = 0; at < output.size(); at += readSize) {
        QByteArray piece = output.mid(at, readSize);
        QBuffer device(&piece);
        device.open(QIODevice::ReadOnly);
        const QList<QByteArray> lines = splitter.readLines(device);
        if (!device.atEnd())
            __builtin_trap();
        for (const QByteArray &line : lines) {
            // Each line ends at its terminator, within the bound, and
            // carries no other line end.
            if (line.isEmpty() || line.size() > OutputLineSplitter::maxLineLength + 2)
                __builtin_trap();
            const QByteArray text = line.endsWith("\r\n") ? line.chopped(2) : line.chopped(1);
            if ((!line.endsWith('\n') && !line.endsWith('\r')) || text.contains('\n')
                || text.contains('\r'))
                __builtin_trap();
            total += line.size();
        }
    }
    const QByteArray fragment = splitter.takeFragment();
    if (fragment.size() > OutputLineSplitter::maxLineLength + 1 || fragment.contains('\n'))
        __builtin_trap();
    // Nothing is made up: sequences and cut lines only take bytes away.
    if (total + fragment.size() > output.size())
        __builtin_trap();
    if (!splitter.takeFragment().isEmpty())
        __builtin_trap();
    return 0;
}
