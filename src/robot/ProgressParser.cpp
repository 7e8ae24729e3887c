#include "ProgressParser.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString progressPrefix = QStringLiteral("Writing at");

std::optional<QString> parseEsptool5Line(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\rWriting at [^\\[\\]]*\\[[^\\]]*\\] *(\\d+)(?:\\.\\d+)?%"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace

std::optional<QString> parseProgressLine(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line);
    if (!text.startsWith(progressPrefix))
        return parseEsptool5Line(text);
    // esptool 4: the percentage is the first word after the last "(".
    const QString tail = text.split(QLatin1Char('('), Qt::KeepEmptyParts).last();
    return tail.split(QLatin1Char(' '), Qt::KeepEmptyParts).first();
}
