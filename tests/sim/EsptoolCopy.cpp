#include "EsptoolCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString package = QStringLiteral("usr/lib/python3/dist-packages/esptool");
const QString stubFile = QStringLiteral("/targets/stub_flasher/stub_flasher_32.json");

QDir provisioned()
{
    return QDir(QStringLiteral(VTINST_ESPTOOL_DIR "/.."));
}

} // namespace

QString EsptoolCopy::make(const QString &folder, Stub stub)
{
    const QDir source = provisioned();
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
    QFile file(target.filePath(package + stubFile));
    if (file.exists() && !file.remove())
        return {};
    if (stub == Stub::Placeholder) {
        // Only the stub's load addresses, entry point and sizes matter to esptool.
        const QJsonObject json{{"entry", 0x40090004},
                               {"text", QString::fromLatin1(QByteArray(6000, '\x01').toBase64())},
                               {"text_start", 0x40090000},
                               {"data", QString::fromLatin1(QByteArray(300, '\x02').toBase64())},
                               {"data_start", 0x3FFE8000},
                               {"bss_start", 0x3FFE0000}};
        const QByteArray text = QJsonDocument(json).toJson();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
    }
    return target.filePath("bin/esptool");
}

bool EsptoolCopy::provisionedHasStub()
{
    return QFile::exists(provisioned().filePath(package + stubFile));
}
