#include "FirmwareImage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <filesystem>
#include <system_error>

namespace vtinst::firmwareImage {

namespace {

constexpr quint8 magic = 0xE9;
constexpr int headerSize = 24; // common header and extended header
constexpr int segmentHeaderSize = 8;
constexpr int maxSegments = 16; // the ROM bootloader loads no more
constexpr int hashSize = 32;
constexpr quint16 esp32ChipId = 0; // other chips have their own numbers here

quint16 le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// lupdate files tr() calls in this namespace under its name.
QString tr(const char *text)
{
    return QCoreApplication::translate("vtinst::firmwareImage", text);
}

} // namespace

// The reasons are shown to whoever dropped the file, often a teacher: plain
// words first, the technical detail in brackets for the support.
QString problem(const QByteArray &data)
{
    if (data.isEmpty())
        return tr("the file is empty");
    if (quint8(data.at(0)) != magic)
        return tr("it is not a firmware file (it does not begin with the byte 0xE9)");
    if (data.size() > maxSize)
        return tr("it is too large for the robot's firmware space (at most %1 bytes)").arg(maxSize);
    if (data.size() < headerSize)
        return tr("the file is too short to be a firmware file");

    // The header's layout first: noise after 0xE9 is damage, whatever its
    // chip id byte happens to hold.
    const int segments = quint8(data.at(1));
    if (segments == 0 || segments > maxSegments)
        return tr("the file is damaged (its header names %1 segments)").arg(segments);
    // esptool writes no other value, and refuses to flash any other.
    const quint8 hashFlag = quint8(data.at(23));
    if (hashFlag > 1)
        return tr("the file is damaged (its header has %1 as its SHA-256 flag)").arg(hashFlag);

    qsizetype at = headerSize;
    quint8 checksum = 0xEF;
    for (int i = 0; i < segments; ++i) {
        if (data.size() - at < segmentHeaderSize)
            return tr("the file is incomplete (segment %1 is cut short)").arg(i + 1);
        const quint32 length = le32(data, at + 4);
        at += segmentHeaderSize;
        if (length > quint32(data.size() - at))
            return tr("the file is incomplete (segment %1 is cut short)").arg(i + 1);
        for (qsizetype j = at; j < at + qsizetype(length); ++j)
            checksum ^= quint8(data.at(j));
        at += length;
    }

    // An image built for another chip of the family passes every other check
    // and then does not boot.
    const quint16 chipId = le16(data, 12);
    if (chipId != esp32ChipId)
        return tr("it is made for another kind of chip (chip id %1), not for the robot's ESP32")
            .arg(chipId);

    // The checksum byte ends the image at the last byte of a 16-byte block.
    at += 15 - at % 16;
    if (at >= data.size())
        return tr("the file is incomplete (it ends before its checksum)");
    if (quint8(data.at(at)) != checksum)
        return tr("the file is damaged (its checksum does not match)");
    ++at;

    if (hashFlag == 1) {
        if (data.size() - at < hashSize)
            return tr("the file is incomplete (it ends inside its SHA-256)");
        const QByteArray hash = QCryptographicHash::hash(data.left(at), QCryptographicHash::Sha256);
        if (hash != data.mid(at, hashSize))
            return tr("the file is damaged (its SHA-256 does not match)");
    }
    return QString();
}

QString fileProblem(const QString &path)
{
    QByteArray data;
    return readFile(path, &data);
}

QString readFile(const QString &path, QByteArray *data)
{
    if (path.contains(QChar(0)))
        return tr("the file name contains a NUL character");
    std::error_code error;
    const std::filesystem::path native(path.toStdU16String());
    const std::filesystem::file_status status = std::filesystem::status(native, error);
    if (error == std::errc::filename_too_long)
        return tr("the file name is too long");
    if (error || !std::filesystem::exists(status))
        return tr("the file does not exist");
    if (!std::filesystem::is_regular_file(status))
        return tr("it is a folder or a device, not a file");
    const auto size = std::filesystem::file_size(native, error);
    if (error)
        return tr("the file cannot be read");
    if (size > std::uintmax_t(maxSize))
        return tr("it is too large for the robot's firmware space (at most %1 bytes)").arg(maxSize);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("the file cannot be read: %1").arg(file.errorString());
    // Reads at most one byte past the limit, whatever the file grew to since.
    *data = file.read(maxSize + 1);
    return problem(*data);
}

} // namespace vtinst::firmwareImage
