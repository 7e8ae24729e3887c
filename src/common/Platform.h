#pragma once

#include <QString>

// The few places where the program differs between operating systems.
// One implementation file per platform.
namespace platform {

// Lets the current user replace and delete the file (a copy made from the
// read-only resource tree).
bool makeWritable(const QString &path);

// The program that shows a folder in the user's file manager.
QString fileManagerProgram();

// This system's key in the server document's download links: "windows",
// "macos" or "linux".
QString downloadLinkKey();

// The flashing tool to start for an upload. When no tool is found, a name
// that fails to start, so that the upload reports a process error.
QString flashToolProgram();

} // namespace platform
