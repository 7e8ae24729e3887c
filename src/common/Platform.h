#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The few places where the program differs between operating systems.
// One implementation file per platform.
namespace platform {

// Lets the current user replace and delete the file (a copy made from the
// read-only resource tree). A symbolic link is left alone, and so is what
// it points to.
bool makeWritable(const QString &path);

// Hands the memory pages that lie wholly inside the read-only data back to
// the system; they are read again from the executable if ever touched. For
// the embedded images, which are read once, to be copied on a first start.
void releaseReadOnlyPages(const void *data, qint64 size);

// Hands memory that the program has freed back to the system, after a
// one-off piece of work that needed much of it.
void releaseFreedMemory();

// Puts the data in place of the file in one step: written to a new file
// beside it first, then renamed over it, so the file is either the old one
// or the new one, whole. A symbolic link at the path is replaced, not
// followed. Returns the system's reason when it fails, else an empty text.
QString replaceFile(const QString &path, const QByteArray &data);

// The program that shows a folder in the user's file manager.
QString fileManagerProgram();

// This system's key in the server document's download links: "windows",
// "macos" or "linux".
QString downloadLinkKey();

// The flashing tool to start for an upload. When no tool is found, a name
// that fails to start, so that the upload reports a process error.
QString flashToolProgram();

#ifndef Q_OS_WIN
// Where flashToolProgram() looks, in this order: an executable "esptool" in
// the data directory (put there by the user), the one that the package ships
// beside the program, then "esptool" and "esptool.py" on the search path.
struct FlashToolPlaces
{
    QString dataDir;
    QString programDir;
    // Empty: the PATH environment variable.
    QStringList searchPath;
};
QString lookUpFlashTool(const FlashToolPlaces &places);
#endif

} // namespace platform
