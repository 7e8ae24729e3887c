#pragma once

#include <QString>

// A stand-in translation of an English text: accented letters, about 40 %
// longer and in brackets, so a text on screen shows whether it was
// translated and whether a longer language would still fit. Placeholders
// (%1, %n, %L1), mnemonics (&F) and markup stay as they are.
QString pseudoText(const QString &source);
