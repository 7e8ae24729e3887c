#include "DraggedFile.h"

#include "Common.h"

namespace {

QString chopTrailingSpace(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

} // namespace

DraggedFile DraggedFile::fromText(const QString &text)
{
    QString fileName = chopTrailingSpace(text);
    const qsizetype lineBreak = fileName.indexOf(QLatin1Char('\n'));
    if (lineBreak >= 0)
        fileName = chopTrailingSpace(fileName.left(lineBreak));
    // A NUL, also percent-encoded in a file URL, would cut the name short
    // on its way to the flashing tool: what passed the test is not what
    // would be written.
    const bool isFirmware = fileName.endsWith(QLatin1String(".bin"))
                            && !vtinst::toAbsolutePath(fileName).contains(QChar(0));
    return {fileName, isFirmware};
}
