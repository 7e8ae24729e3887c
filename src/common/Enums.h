#pragma once

#include <QMetaType>

// The enumerations that travel in signals between the controllers and the
// widgets. Plain, int-sized and signed: the log writes them as integers.
namespace vtinst {

// Which firmware image is written to the board.
enum BinaryVersion : int { TARNEL, MORVANE, TILSOR, PERILO, UNKNOWN };

// The state of the installer controller.
enum InstallerStatus : int { LOADING, READY, UPDATING, FETCHING_DATA, UPGRADING_FIRMWARE };

// The kind of report that Robot::fwUpgradeInfo carries.
enum FwUpgradeInfoType : int { SUCCESS, INFO, ERROR, PROGRESS };

// Which panel the panel container shows; equals the stack index.
enum Panel : int { LANDING, HOME, ALT_TARNEL };

// Registers the four under their qualified names, for queued connections and
// QVariant; safe to call any number of times.
void registerMetaTypes();

} // namespace vtinst

Q_DECLARE_METATYPE(vtinst::BinaryVersion)
Q_DECLARE_METATYPE(vtinst::InstallerStatus)
Q_DECLARE_METATYPE(vtinst::FwUpgradeInfoType)
Q_DECLARE_METATYPE(vtinst::Panel)
