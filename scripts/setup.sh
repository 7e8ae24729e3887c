#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (only what is
# missing), provides esptool, then configures and builds into build/.
# Runs as root or as a user with sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    zlib1g-dev
    xvfb xauth
    openssl
)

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

cmake -S . -B build -G Ninja > /dev/null
cmake --build build
