#pragma once

#include <QString>

namespace vtinst {

// Opens a web link with the system's default handler for its scheme.
void openURL(const QString &url);

} // namespace vtinst
