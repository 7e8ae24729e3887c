#pragma once

#include <QString>

// A private copy of the unpacked esptool package (third_party/esptool) whose
// ESP32 flasher stub is taken out or replaced, so that a test can take the
// other path through esptool than the provisioned one does. The real package
// is never changed.
class EsptoolCopy
{
public:
    enum class Stub {
        None,        // no stub file: the launcher asks for the ROM loader itself
        Placeholder, // a stand-in, enough for esptool against the simulated board,
                     // which never runs the stub's code
    };

    // Copies the launcher and the package into folder; returns the copy's
    // launcher, or an empty string when there is no unpacked package.
    static QString make(const QString &folder, Stub stub);
    // Whether the provisioned package has the ESP32 flasher stub.
    static bool provisionedHasStub();
};
