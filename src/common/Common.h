#pragma once

#include "Enums.h"

#include <QDir>
#include <QString>
#include <QVersionNumber>

namespace vtinst {

// "<date> <time> MinGW64 <C runtime major>.<minor>", fixed at compile time.
QString buildInfo();

QString binaryFilename(BinaryVersion version);
QString binaryDisplayName(BinaryVersion version);
QString installerStatusName(InstallerStatus status);
QDir appDataDir();
QString toAbsolutePath(const QString &path);
QVersionNumber parseVersion(const QString &text);

} // namespace vtinst
