#include "ServerDocument.h"

#include "Common.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>

namespace {

// Image key in the server document -> local file that the image replaces.
const QHash<QString, QString> &imageTable()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("VantorApp_ESP32"), vtinst::binaryFilename(vtinst::TARNEL)},
        {QStringLiteral("VantorApp_morvane"), vtinst::binaryFilename(vtinst::MORVANE)},
        {QStringLiteral("VantorApp_tilsor"), vtinst::binaryFilename(vtinst::TILSOR)},
        {QStringLiteral("VantorApp_perilo"), vtinst::binaryFilename(vtinst::PERILO)},
    };
    return table;
}

} // namespace

ServerDocument ServerDocument::fromJson(const QByteArray &data)
{
    ServerDocument document;
    document.m_document = QJsonDocument::fromJson(data);
    return document;
}

QJsonObject ServerDocument::installer() const
{
    return m_document.object().value(QLatin1String("installer")).toObject();
}

QVersionNumber ServerDocument::serverVersion() const
{
    return vtinst::parseVersion(installer().value(QLatin1String("version")).toString());
}

ServerDocument::Verdict ServerDocument::verdict(const QVersionNumber &localVersion,
                                                const QVersionNumber &serverVersion)
{
    const int order = QVersionNumber::compare(localVersion, serverVersion);
    if (order < 0)
        return OLDER;
    return order > 0 ? NEWER : UP_TO_DATE;
}

QList<ServerDocument::Image> ServerDocument::images() const
{
    QList<Image> images;
    const QJsonArray env = m_document.object().value(QLatin1String("env")).toArray();
    for (const QJsonValue &value : env) {
        const QJsonObject element = value.toObject();
        const QString key = element.value(QLatin1String("name")).toString();
        const auto entry = imageTable().constFind(key);
        if (entry == imageTable().cend()
            || std::any_of(images.cbegin(), images.cend(), [&key](const Image &listed) {
                   return listed.key == key;
               }))
            continue;
        Image image{key, *entry, element.value(QLatin1String("url")).toString(), std::nullopt};
        if (element.contains(QLatin1String("sha256")))
            image.sha256 = element.value(QLatin1String("sha256")).toString();
        images.append(image);
    }
    return images;
}
