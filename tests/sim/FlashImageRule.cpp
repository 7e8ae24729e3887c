#include "FlashImageRule.h"

#include <QHash>
#include <QtEndian>

FlashImageRule::FlashImageRule(const QString &mode, const QString &freq, const QString &size)
    : m_mode(mode)
    , m_freq(freq)
    , m_size(size)
{}

bool FlashImageRule::parsesAsImage(const QByteArray &file)
{
    // Common header (8 bytes), extended header (16 bytes), then segments of
    // an 8-byte header and their data, then a checksum byte in the last
    // position of a 16-byte row. esptool checks the structure only, not the
    // checksum or the digest.
    constexpr int headerSize = 24;
    constexpr int maxSegments = 16;
    if (file.size() < headerSize || quint8(file[0]) != 0xE9)
        return false;
    const quint8 appendDigest = quint8(file[23]);
    const int segments = quint8(file[1]);
    if (appendDigest > 1 || segments > maxSegments)
        return false;
    qint64 position = headerSize;
    for (int i = 0; i < segments; ++i) {
        if (position + 8 > file.size())
            return false;
        position += 8 + qFromLittleEndian<quint32>(file.constData() + position + 4);
        if (position > file.size())
            return false;
    }
    const qint64 checksumPosition = position + (15 - position % 16);
    return checksumPosition < file.size();
}

QByteArray FlashImageRule::apply(quint32 offset, const QByteArray &file) const
{
    static const QHash<QString, quint8> modes{{"qio", 0}, {"qout", 1}, {"dio", 2}, {"dout", 3}};
    static const QHash<QString, quint8> freqs{{"80m", 0x0F},
                                              {"40m", 0x00},
                                              {"26m", 0x01},
                                              {"20m", 0x02}};
    static const QHash<QString, quint8> sizes{{"1MB", 0x00},
                                              {"2MB", 0x10},
                                              {"4MB", 0x20},
                                              {"8MB", 0x30},
                                              {"16MB", 0x40}};
    const QString keep = QStringLiteral("keep");
    if (offset != bootloaderOffset || file.size() < 8)
        return file;
    if (m_mode == keep && m_freq == keep && m_size == keep)
        return file;
    if (!parsesAsImage(file))
        return file;

    const bool digestAppended = file[23] == 1;
    const auto choose = [digestAppended](quint8 current, const QString &option, quint8 wanted) {
        if (option == QLatin1String("keep") || (digestAppended && wanted != current))
            return current;
        return wanted;
    };
    const quint8 mode = quint8(file[2]);
    const quint8 freq = quint8(file[3]) & 0x0F;
    const quint8 size = quint8(file[3]) & 0xF0;

    QByteArray out = file;
    out[2] = char(choose(mode, m_mode, modes.value(m_mode)));
    out[3] = char(choose(size, m_size, sizes.value(m_size))
                  | choose(freq, m_freq, freqs.value(m_freq)));
    return out;
}
