#!/usr/bin/env bash
# Builds the benchmark drivers and runs every benchmark on this machine,
# each beside its yardstick; prints medians, min and max, and the ratios.
#   bench/run.sh
# BENCH_RUNS (default 7) and BENCH_THROTTLED_RUNS (default 5, at least 5)
# set the number of runs; BENCH_KEEP=1 keeps the logs of the programs;
# BENCH_ONLY picks some of "flash modelled startup app downloads parallel"
# (app needs startup; parallel is bench/parallel.py, many boards at once).
# Exits non-zero when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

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
