#pragma once

#include <QString>

// A private copy of the unpacked esptool package (third_party/esptool) with a
// placeholder ESP32 flasher stub, so that esptool takes the stub path against
// the simulated board, which never runs the stub's code. The real package is
// never changed.
class EsptoolCopy
{
public:
    // Copies the launcher and the package into folder; returns the copy's
    // launcher, or an empty string when there is no unpacked package.
    static QString withPlaceholderStub(const QString &folder);
};
