#include "FlashLayout.h"

#include "FlashImageRule.h"

#include <QFile>

const QList<QPair<quint32, QString>> &FlashLayout::images()
{
    static const QList<QPair<quint32, QString>> list{{0xe000, "boot_app0.bin"},
                                                     {0x1000, "bootloader_qio_80m.bin"},
                                                     {0x8000, "VantorApp.ino.partitions.bin"},
                                                     {appOffset, "VantorApp.ino.bin"}};
    return list;
}

QString FlashLayout::firmwareDir()
{
    return QStringLiteral(VTINST_FIRMWARE_BUILD_DIR);
}

QByteArray FlashLayout::readImage(const QString &name)
{
    QFile file(firmwareDir() + '/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FlashLayout::expectedFlash(const FlashImageRule &rule)
{
    QByteArray flash(flashSize, char(0xFF));
    for (const auto &image : images()) {
        const QByteArray written = rule.apply(image.first, readImage(image.second));
        flash.replace(image.first, written.size(), written);
    }
    return flash;
}

QString FlashLayout::firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1, expected %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return QStringLiteral("first difference at 0x%1").arg(i, 0, 16);
    }
    return {};
}
