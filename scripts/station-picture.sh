#!/usr/bin/env bash
# Shows the station window on a private Xvfb display with COUNT simulated
# boards and saves a picture of it once the writes are under way:
#   scripts/station-picture.sh COUNT OUT.png
# The boards are paced like real ones (--throttle --flash-timing); the
# second one never answers, so that the picture shows a failure too.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:?usage: station-picture.sh COUNT OUT.png}
out=$(realpath -m "${2:?usage: station-picture.sh COUNT OUT.png}")
build=${BUILD_DIR:-build}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

boards=()
for i in $(seq 1 "$count"); do
    fault=()
    [ "$i" = 2 ] && fault=(--fault-no-sync)
    mac=$(printf '24:0a:c4:00:00:%02x' "$i")
    "$build/tools/board-sim/board-sim" --port 0 --once --throttle --flash-timing \
        --flash "$work/flash-$i.bin" --mac "$mac" --port-file "$work/port-$i" "${fault[@]}" \
        > /dev/null 2>&1 &
    pids+=($!)
done
for i in $(seq 1 "$count"); do
    while [ ! -s "$work/port-$i" ]; do sleep 0.1; done
    boards+=("socket://127.0.0.1:$(cat "$work/port-$i")")
done

mkdir -p "$work/home"
export HOME=$work/home XDG_DATA_HOME= XDG_RUNTIME_DIR=$work/home
export PATH=$PWD/third_party/esptool/bin:$PATH ESPTOOL_CFGFILE=$PWD/tools/board-sim/esptool.cfg
export VTINST_SIMULATED_BOARD=$(IFS=,; echo "${boards[*]}")
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0/src/app/vantor-installer" --station > /dev/null 2>&1 &
    app=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --name "write many robots" 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 1
    # "Write all" has the focus.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key Return
    sleep "$2"
    import -window "$window" "$1"
    kill $app
' "$build" "$out" "${PICTURE_DELAY:-6}"
echo "$out"
