#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only what is missing), provides
# esptool, then configures and builds into build/.
#   scripts/setup.sh            the program, the tests and their tools (test.sh, demo.sh)
#   scripts/setup.sh --program  the program alone (start.sh): a new build/ is
#                               configured without tests, an existing one is kept
#   scripts/setup.sh --no-build what the tests need installed, nothing built (package.sh)
# Runs as root or as a user with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=all
case ${1:-} in
"") ;;
--program) mode=program ;;
--no-build) mode=none ;;
*) echo "usage: $0 [--program | --no-build]" >&2; exit 2 ;;
esac

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev qt6-image-formats-plugins libgl-dev
    xvfb xauth
)
# The simulated board, the tests' HTTPS server, the desktop file checks,
# the Debian package and the fuzzers (scripts/fuzz.sh builds with clang).
if [ $mode != program ]; then
    packages+=(zlib1g-dev openssl desktop-file-utils appstream dpkg-dev file clang)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -x scripts/provision-esptool.sh ]; then
    scripts/provision-esptool.sh
fi

case $mode in
all)
    cmake -S . -B build -G Ninja -DBUILD_TESTING=ON > /dev/null
    cmake --build build
    ;;
program)
    if [ ! -f build/CMakeCache.txt ]; then
        cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF > /dev/null
    fi
    cmake --build build --target vantor-installer
    ;;
esac
