#include "EsptoolCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString EsptoolCopy::withPlaceholderStub(const QString &folder)
{
    const QDir source(QStringLiteral(VTINST_ESPTOOL_DIR "/.."));
    const QString package = QStringLiteral("usr/lib/python3/dist-packages/esptool");
    if (!QFile::exists(source.filePath("bin/esptool")) || !source.exists(package))
        return {};
    const QDir target(folder);
    for (const QString &part : {QStringLiteral("bin"), package}) {
        QDirIterator it(source.filePath(part), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = target.filePath(source.relativeFilePath(from));
            if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
                return {};
        }
    }
    // Only the stub's load addresses, entry point and sizes matter to esptool.
    const QJsonObject stub{{"entry", 0x40090004},
                           {"text", QString::fromLatin1(QByteArray(6000, '\x01').toBase64())},
                           {"text_start", 0x40090000},
                           {"data", QString::fromLatin1(QByteArray(300, '\x02').toBase64())},
                           {"data_start", 0x3FFE8000},
                           {"bss_start", 0x3FFE0000}};
    QFile stubFile(target.filePath(package + "/targets/stub_flasher/stub_flasher_32.json"));
    const QByteArray json = QJsonDocument(stub).toJson();
    if (!stubFile.open(QIODevice::WriteOnly) || stubFile.write(json) != json.size())
        return {};
    return target.filePath("bin/esptool");
}
