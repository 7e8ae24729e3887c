#pragma once

#include <QByteArray>
#include <QString>

// A 4 MiB NOR flash: erasing sets whole 4 KiB sectors to 0xFF, programming
// can only clear bits. Kept in a file between sessions.
class FlashMemory
{
public:
    static constexpr qint64 size = 4 * 1024 * 1024;
    static constexpr qint64 sectorSize = 4096;

    FlashMemory();

    // Reads the file when it exists; a missing file gives an erased flash.
    bool load(const QString &fileName, QString *error);
    bool save(const QString &fileName, QString *error) const;

    bool contains(qint64 offset, qint64 length) const;
    // Erases every sector that [offset, offset + length) touches.
    bool erase(qint64 offset, qint64 length);
    void eraseAll();
    bool program(qint64 offset, const QByteArray &data);
    QByteArray read(qint64 offset, qint64 length) const;

private:
    QByteArray m_data;
};
