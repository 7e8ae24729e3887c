#!/usr/bin/env bash
# Builds the Debian package build-package/vantor-installer_VERSION_ARCH.deb:
# the program alone (no tests) installed under /usr, with its menu entry,
# icons, udev rule and the esptool that provision-esptool.sh unpacks into
# third_party/esptool. Then lintian checks the package. Arguments go to the
# configure step, e.g. -DVTINST_SERVER_HOST=installer.example.com.
# Runs as root or as a user with sudo (used only for apt-get).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --no-build
# The package carries Debian's esptool package, even where another esptool
# is on PATH.
scripts/provision-esptool.sh --unpack > /dev/null

cmake -S . -B build-package -G Ninja -DBUILD_TESTING=OFF "$@" > /dev/null
cmake --build build-package
(cd build-package && cpack -G DEB > /dev/null)
deb=$(ls build-package/vantor-installer_*.deb)

if ! command -v lintian > /dev/null; then
    echo "Installing: lintian"
    if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian
fi
# Errors fail the script; warnings are shown.
lintian --fail-on error "$deb"
echo "$deb"
