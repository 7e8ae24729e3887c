// pseudo-ts INPUT.ts OUTPUT.ts
// Writes INPUT (as lupdate makes it) with every message translated by
// pseudoText(), ready for lrelease.
#include "PseudoText.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

int main(int argc, char **argv)
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: pseudo-ts INPUT.ts OUTPUT.ts\n";
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "pseudo-ts: cannot open " << in.fileName() << " or "
                            << out.fileName() << '\n';
        return 1;
    }

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("TS")) {
            // Two plural forms, as in English.
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"),
                                  reader.attributes().value(QLatin1String("version")).toString());
            writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
        } else if (reader.isStartElement() && reader.name() == QLatin1String("message")) {
            numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            writer.writeCurrentToken(reader);
        } else if (reader.isStartElement() && reader.name() == QLatin1String("source")) {
            writer.writeCurrentToken(reader);
            source = reader.readElementText();
            writer.writeCharacters(source);
            writer.writeEndElement();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            reader.skipCurrentElement();
            writer.writeStartElement(QStringLiteral("translation"));
            if (numerus) {
                writer.writeTextElement(QStringLiteral("numerusform"), pseudoText(source));
                writer.writeTextElement(QStringLiteral("numerusform"), pseudoText(source));
            } else {
                writer.writeCharacters(pseudoText(source));
            }
            writer.writeEndElement();
        } else if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError()) {
        QTextStream(stderr) << "pseudo-ts: " << in.fileName() << ": " << reader.errorString()
                            << '\n';
        return 1;
    }
    return 0;
}
