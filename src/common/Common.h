#pragma once

#include <QDir>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

namespace vtinst {

// Which firmware image is written to the board.
enum BinaryVersion { TARNEL, MORVANE, TILSOR, PERILO, UNKNOWN };

// The state of the installer controller.
enum InstallerStatus { LOADING, READY, UPDATING, FETCHING_DATA, UPGRADING_FIRMWARE };

// The kind of report that Robot::fwUpgradeInfo carries.
enum FwUpgradeInfoType { SUCCESS, INFO, ERROR, PROGRESS };

// Which panel the panel container shows; equals the stack index.
enum Panel { LANDING, HOME, ALT_TARNEL };

} // namespace vtinst

Q_DECLARE_METATYPE(vtinst::BinaryVersion)
Q_DECLARE_METATYPE(vtinst::InstallerStatus)
Q_DECLARE_METATYPE(vtinst::FwUpgradeInfoType)
Q_DECLARE_METATYPE(vtinst::Panel)

// "<date> <time> MinGW64 <C runtime major>.<minor>", fixed at compile time.
extern const QString buildInfo;

QString binaryFilename(vtinst::BinaryVersion version);
QString binaryDisplayName(vtinst::BinaryVersion version);
QString installerStatusName(vtinst::InstallerStatus status);
QDir appDataDir();
void openURL(const QString &url);
QString toAbsolutePath(const QString &path);
QVersionNumber parseVersion(const QString &text);
