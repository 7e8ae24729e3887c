#pragma once

#include <QByteArray>
#include <QString>

namespace vtinst {

// What is written at 0x10000 must be a whole ESP32 application image: the
// board boots nothing else, and a cut-short image is only found out there.
namespace firmwareImage {

// The application partition's size in the partition table that the
// installer writes; a larger image would overwrite the next partition.
constexpr qint64 maxSize = 0x140000;

// Why the bytes are not a whole ESP32 application image no larger than
// maxSize (header, segments inside the data, checksum byte, and the
// appended SHA-256 when the header says there is one); empty when they are.
// The reason is in plain words, translated in the context "FirmwareImage".
QString problem(const QByteArray &data);

// The same for a file, which must also be a regular, readable file; a
// device or pipe is never opened, so the check cannot block.
QString fileProblem(const QString &path);

// fileProblem() that keeps what it read: the bytes that were checked, so the
// caller writes exactly those.
QString readFile(const QString &path, QByteArray *data);

} // namespace firmwareImage
} // namespace vtinst
