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

# Hardened as Debian builds its packages: fortified functions, stack
# protector, read-only relocations bound at start-up (relro, bindnow).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# The log names the build's date and time (__DATE__, __TIME__), which the
# compiler takes from SOURCE_DATE_EPOCH: the last commit's, so that a build of
# the same commit gives the same program; hence no -Wdate-time.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cppflags=${cppflags//-Wdate-time/}
cmake -S . -B build-package -G Ninja -DBUILD_TESTING=OFF \
    -DCMAKE_C_FLAGS="$cppflags $(dpkg-buildflags --get CFLAGS)" \
    -DCMAKE_CXX_FLAGS="$cppflags $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" > /dev/null
cmake --build build-package
# The package that cpack says it made, never one an earlier run left there.
deb=$(cd build-package && cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
if [ ! -f "$deb" ]; then
    echo "cpack made no package" >&2
    exit 1
fi

if ! command -v lintian > /dev/null; then
    echo "Installing: lintian"
    if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian
fi
# Errors and warnings fail the script; the info tags are shown too.
lintian --display-info --fail-on error,warning "$deb"
echo "$deb"
