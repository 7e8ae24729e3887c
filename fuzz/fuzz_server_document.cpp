// The server document's bytes, up to the decisions the installer takes from
// them: the version verdict and the images it would fetch.
#include "Common.h"
#include "ServerDocument.h"

#include <QJsonArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ServerDocument document = ServerDocument::fromJson(
        QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (document.isNull())
        return 0;

    const QList<ServerDocument::Image> images = document.images();
    if (!document.isObject()) {
        // An array at the top level names no image.
        if (!images.isEmpty())
            __builtin_trap();
        return 0;
    }

    const QVersionNumber local(0, 4, 2);
    const QVersionNumber server = document.serverVersion();
    const ServerDocument::Verdict verdict = ServerDocument::verdict(local, server);
    const ServerDocument::Verdict reversed = ServerDocument::verdict(server, local);
    if ((verdict == ServerDocument::UP_TO_DATE) != (reversed == ServerDocument::UP_TO_DATE)
        || (verdict == ServerDocument::OLDER) != (reversed == ServerDocument::NEWER))
        __builtin_trap();

    // Only the four known images, each to its own local file, at most one
    // fetch per element.
    const qsizetype elements = document.document()
                                   .object()
                                   .value(QLatin1String("env"))
                                   .toArray()
                                   .size();
    if (images.size() > elements)
        __builtin_trap();
    const QPair<const char *, vtinst::BinaryVersion> known[] = {
        {"VantorApp_ESP32", vtinst::TARNEL},
        {"VantorApp_morvane", vtinst::MORVANE},
        {"VantorApp_tilsor", vtinst::TILSOR},
        {"VantorApp_perilo", vtinst::PERILO},
    };
    for (const ServerDocument::Image &image : images) {
        bool found = false;
        for (const auto &[key, version] : known) {
            if (image.key == QLatin1String(key)) {
                found = true;
                if (image.fileName != vtinst::binaryFilename(version))
                    __builtin_trap();
            }
        }
        if (!found)
            __builtin_trap();
    }
    return 0;
}
