#include "FlashMemory.h"

#include <QFile>
#include <QSaveFile>

FlashMemory::FlashMemory()
    : m_data(size, char(0xFF))
{}

bool FlashMemory::load(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.exists()) {
        eraseAll();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray data = file.readAll();
    if (data.size() != size) {
        *error = QStringLiteral("%1 holds %2 bytes, not %3").arg(fileName).arg(data.size()).arg(size);
        return false;
    }
    m_data = data;
    return true;
}

bool FlashMemory::save(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_data) != m_data.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool FlashMemory::contains(qint64 offset, qint64 length) const
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

bool FlashMemory::erase(qint64 offset, qint64 length)
{
    if (!contains(offset, length))
        return false;
    if (length == 0)
        return true;
    const qint64 first = offset / sectorSize * sectorSize;
    const qint64 end = qMin(size, (offset + length + sectorSize - 1) / sectorSize * sectorSize);
    std::fill(m_data.begin() + first, m_data.begin() + end, char(0xFF));
    return true;
}

void FlashMemory::eraseAll()
{
    m_data.fill(char(0xFF));
}

bool FlashMemory::program(qint64 offset, const QByteArray &data)
{
    if (!contains(offset, data.size()))
        return false;
    char *cells = m_data.data() + offset;
    for (qsizetype i = 0; i < data.size(); ++i)
        cells[i] = char(cells[i] & data[i]);
    return true;
}

QByteArray FlashMemory::read(qint64 offset, qint64 length) const
{
    if (!contains(offset, length))
        return {};
    return m_data.mid(offset, length);
}
