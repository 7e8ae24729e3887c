#include "PseudoText.h"

#include <QHash>

namespace {

QChar accented(QChar c)
{
    static const QHash<QChar, QChar> letters = {
        {u'a', u'à'}, {u'c', u'ç'}, {u'e', u'é'}, {u'i', u'î'}, {u'n', u'ñ'},
        {u'o', u'ö'}, {u's', u'š'}, {u'u', u'ü'}, {u'y', u'ý'}, {u'z', u'ž'},
        {u'A', u'Å'}, {u'C', u'Ç'}, {u'E', u'É'}, {u'I', u'Î'}, {u'N', u'Ñ'},
        {u'O', u'Ö'}, {u'S', u'Š'}, {u'U', u'Ü'}, {u'Y', u'Ý'}, {u'Z', u'Ž'},
    };
    return letters.value(c, c);
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c);
}

// Length of the placeholder at from (0 if there is none): %1, %12, %n, %L1.
int placeholderLength(const QString &text, int from)
{
    if (text.at(from) != u'%' || from + 1 >= text.size())
        return 0;
    int end = from + 1;
    if (text.at(end) == u'n')
        return 2;
    if (text.at(end) == u'L')
        ++end;
    const int digits = end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end > digits ? end - from : 0;
}

} // namespace

QString pseudoText(const QString &source)
{
    QString text;
    int i = 0;
    while (i < source.size()) {
        const QChar c = source.at(i);
        if (const int length = placeholderLength(source, i)) {
            text += source.mid(i, length);
            i += length;
        } else if (c == u'&' && i + 1 < source.size()) {
            text += source.mid(i, 2);
            i += 2;
        } else if (c == u'<' && source.indexOf(u'>', i) > 0) {
            const int end = source.indexOf(u'>', i) + 1;
            text += source.mid(i, end - i);
            i = end;
        } else {
            // Doubled vowels lengthen the words themselves, so wrapping
            // behaves as with a language of longer words.
            text += accented(c);
            if (isVowel(c))
                text += accented(c);
            ++i;
        }
    }
    const int wanted = (source.size() * 14 + 9) / 10;
    if (text.size() < wanted)
        text += QLatin1Char(' ') + QString(wanted - text.size(), u'~');
    return QLatin1Char('[') + text + QLatin1Char(']');
}
