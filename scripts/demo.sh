#!/usr/bin/env bash
# Shows the whole flashing flow without a board: starts the simulated ESP32
# (tools/board-sim) on a loopback port, paced like a 921600-baud serial link
# and taking a real flash chip's erase and program times, and the installer with VTINST_SIMULATED_BOARD pointing at it. Press the
# upgrade button and a real esptool flashes the simulated board. The
# simulated flash is kept in build/demo-board-flash.bin.
# Without a display it runs under Xvfb. The simulator ends with the installer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

workdir=$(mktemp -d)
sim_pid=
app_pid=
cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        pkill -TERM -P "$app_pid" 2>/dev/null || true
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

build/tools/board-sim/board-sim --throttle --flash-timing --port 0 --port-file "$workdir/port" \
    --flash build/demo-board-flash.bin &
sim_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/port" ] && break
    kill -0 "$sim_pid" 2>/dev/null || { echo "demo: the board simulator did not start" >&2; exit 1; }
    sleep 0.1
done
port=$(cat "$workdir/port")

export VTINST_SIMULATED_BOARD="socket://127.0.0.1:$port"
# esptool's default reset needs a real serial port; this one works on a socket.
export ESPTOOL_CFGFILE="$PWD/tools/board-sim/esptool.cfg"
export PATH="$PWD/third_party/esptool/bin:$PATH"
echo "demo: simulated board at $VTINST_SIMULATED_BOARD"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    build/src/app/vantor-installer "$@" &
else
    echo "demo: no display, running under Xvfb."
    xvfb-run -a -s "-screen 0 1024x768x24" build/src/app/vantor-installer "$@" &
fi
app_pid=$!
wait "$app_pid"
