#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures are read as the format that their file name ends
// in. Left to find the format itself, Qt first loads every installed image
// format plugin and asks each one, which costs start-up time and memory
// although every picture is a PNG.

// The picture at path; a null pixmap when it does not load.
QPixmap loadPicture(const QString &path);
// Every picture in the file at path, as one icon (an Apple icon file holds
// the same picture in several sizes); a null icon when none loads.
QIcon loadIcon(const QString &path);
