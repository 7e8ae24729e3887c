#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts
# the installer. Without a display (a headless machine) it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --program
export PATH="$PWD/third_party/esptool/bin:$PATH"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/app/vantor-installer "$@"
fi
echo "No display: running under Xvfb."
exec xvfb-run -a -s "-screen 0 1024x768x24" build/src/app/vantor-installer "$@"
