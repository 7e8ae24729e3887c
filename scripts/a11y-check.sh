#!/usr/bin/env bash
# Runs the installer under Xvfb with the accessibility bus and a listener,
# and drives it by keyboard alone, as a screen reader user would: Return on
# the landing page, Return on "Upgrade Robot's Firmware" (no board is
# connected, so the upgrade fails with its advice), then prints what was
# announced, the AT-SPI tree and where the keyboard focus is.
# Needs: xvfb, xdotool, at-spi2-core, python3-pyatspi, dbus (scripts/setup.sh).
#   scripts/a11y-check.sh [build/src/app/vantor-installer]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/app/vantor-installer}")
here=$(pwd)

if [ -z "${A11Y_CHECK_INNER:-}" ]; then
    exec env A11Y_CHECK_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$program"
fi

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
log=$home/events.log
# Debian's Python, which has python3-pyatspi (not one from a version manager).
/usr/bin/python3 "$here/scripts/a11y-listener.py" 25 --dump > "$log" 2>&1 &
listener=$!
until grep -q listening "$log" 2>/dev/null; do
    kill -0 $listener 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.2
done

# No network: the server document is asked for at a closed loopback port.
HOME=$home VTINST_SERVER_URL=http://127.0.0.1:9/api/v2/installer "$program" \
    > "$home/program.log" 2>&1 &
window=""
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name 'Installer' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "the installer's window did not appear" >&2; cat "$home/program.log" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 2
echo "== landing page, keyboard only: Return"
xdotool key --window "$window" Return
sleep 2
echo "== home page: Return"
xdotool key --window "$window" Return
sleep 4
wait "$listener" || true
cat "$log"
echo "== the status line in run.log"
grep -a 'Set status label text' "$home/program.log" | tail -1 || true
