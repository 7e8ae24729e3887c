#include "ProgressParser.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const char progressPrefix[] = "Writing at";

// esptool 5: a bar in brackets, then the percentage with one decimal.
std::optional<QString> parseEsptool5Line(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\r?Writing at [^\\[\\]]*\\[[^\\]]*\\] *(\\d+)(?:\\.\\d+)?%"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace

std::optional<QString> parseProgressLine(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line);
    if (std::optional<QString> progress = parseEsptool5Line(text))
        return progress;
    if (!text.startsWith(QLatin1String(progressPrefix)))
        return std::nullopt;
    // esptool 4: the percentage is the first word after the last "(".
    const QString tail = text.split(QLatin1Char('('), Qt::KeepEmptyParts).last();
    return tail.split(QLatin1Char(' '), Qt::KeepEmptyParts).first();
}
