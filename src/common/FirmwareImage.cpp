#include "FirmwareImage.h"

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

} // namespace

QString problem(const QByteArray &data)
{
    if (data.isEmpty())
        return QStringLiteral("the file is empty");
    if (quint8(data.at(0)) != magic)
        return QStringLiteral("it does not start with the ESP32 image magic byte 0xE9");
    if (data.size() > maxSize)
        return QStringLiteral("it is larger than the application partition (%1 bytes)").arg(maxSize);
    if (data.size() < headerSize)
        return QStringLiteral("the image header is cut short");

    // An image built for another chip of the family passes every other check
    // and then does not boot.
    const quint16 chipId = le16(data, 12);
    if (chipId != esp32ChipId)
        return QStringLiteral("the image is for another chip (id %1), not the ESP32").arg(chipId);

    const int segments = quint8(data.at(1));
    if (segments == 0 || segments > maxSegments)
        return QStringLiteral("the image header names %1 segments").arg(segments);

    qsizetype at = headerSize;
    quint8 checksum = 0xEF;
    for (int i = 0; i < segments; ++i) {
        if (data.size() - at < segmentHeaderSize)
            return QStringLiteral("segment %1 is cut short").arg(i + 1);
        const quint32 length = le32(data, at + 4);
        at += segmentHeaderSize;
        if (length > quint32(data.size() - at))
            return QStringLiteral("segment %1 is cut short").arg(i + 1);
        for (qsizetype j = at; j < at + qsizetype(length); ++j)
            checksum ^= quint8(data.at(j));
        at += length;
    }
    // The checksum byte ends the image at the last byte of a 16-byte block.
    at += 15 - at % 16;
    if (at >= data.size())
        return QStringLiteral("the image is cut short before its checksum");
    if (quint8(data.at(at)) != checksum)
        return QStringLiteral("the image checksum does not match");
    ++at;

    const bool hashAppended = data.at(23) == 1;
    if (hashAppended) {
        if (data.size() - at < hashSize)
            return QStringLiteral("the image is cut short before its SHA-256");
        const QByteArray hash = QCryptographicHash::hash(data.left(at), QCryptographicHash::Sha256);
        if (hash != data.mid(at, hashSize))
            return QStringLiteral("the image SHA-256 does not match");
    }
    return QString();
}

QString fileProblem(const QString &path)
{
    if (path.contains(QChar(0)))
        return QStringLiteral("the file name contains a NUL character");
    std::error_code error;
    const std::filesystem::path native(path.toStdU16String());
    const std::filesystem::file_status status = std::filesystem::status(native, error);
    if (error || !std::filesystem::exists(status))
        return QStringLiteral("the file does not exist");
    if (!std::filesystem::is_regular_file(status))
        return QStringLiteral("it is not a regular file");
    const auto size = std::filesystem::file_size(native, error);
    if (error)
        return QStringLiteral("the file cannot be read");
    if (size > std::uintmax_t(maxSize))
        return QStringLiteral("it is larger than the application partition (%1 bytes)").arg(maxSize);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read: %1").arg(file.errorString());
    // Reads at most one byte past the limit, whatever the file grew to since.
    return problem(file.read(maxSize + 1));
}

} // namespace vtinst::firmwareImage
