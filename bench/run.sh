#!/usr/bin/env bash
# Builds the benchmark drivers and runs every benchmark on this machine,
# each beside its yardstick; prints medians, min and max, and the ratios.
#   bench/run.sh            every benchmark
#   bench/run.sh --targets  only the start-up and memory figures (2, 3, 4, 6)
#   bench/run.sh --latency  only the bridge latency figures (7)
#   bench/run.sh --parallel only the figures of many boards at once
# BENCH_RUNS (default 7) and BENCH_THROTTLED_RUNS (default 5, at least 5)
# set the number of runs; BENCH_KEEP=1 keeps the logs of the programs;
# BENCH_ONLY picks some of "flash modelled startup app downloads
# download-memory latency parallel" (app needs startup; parallel is
# bench/parallel.py, many boards at once).
# Exits non-zero when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    --targets) export BENCH_ONLY="startup app download-memory" ;;
    --latency) export BENCH_ONLY="latency" ;;
    --parallel) export BENCH_ONLY="parallel" ;;
    "") ;;
    *) echo "usage: bench/run.sh [--targets | --latency | --parallel]" >&2; exit 2 ;;
esac

if [ ! -x third_party/esptool/bin/esptool ]; then
    scripts/provision-esptool.sh
fi
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON > /dev/null
# Only what the benchmarks run; the test programs are left alone.
cmake --build build --target bench vantor-installer -- -j2 > /dev/null

status=0
if [ "${BENCH_ONLY:-}" != parallel ]; then
    /usr/bin/python3 bench/bench.py build || status=$?
fi
case " ${BENCH_ONLY:-parallel} " in
*" parallel "*) /usr/bin/python3 bench/parallel.py build || status=$? ;;
esac
exit $status
