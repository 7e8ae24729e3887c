#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class FlashImageRule;

// The four images of the installer's command line at their flash offsets,
// and the 4 MiB flash that writing them to an erased board should leave.
class FlashLayout
{
public:
    static constexpr qint64 flashSize = 4 * 1024 * 1024;
    static constexpr quint32 appOffset = 0x10000;

    // Offsets and file names in the order of the installer's command line.
    static const QList<QPair<quint32, QString>> &images();
    // The folder with the stand-in (or configured) images.
    static QString firmwareDir();
    static QByteArray readImage(const QString &name);

    // Each image as esptool writes it (see FlashImageRule), the rest erased.
    static QByteArray expectedFlash(const FlashImageRule &rule);
    // Empty when equal, else where the two first differ.
    static QString firstDifference(const QByteArray &actual, const QByteArray &expected);
};
