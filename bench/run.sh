#!/usr/bin/env bash
# Builds the benchmark drivers and runs every benchmark on this machine,
# each beside its yardstick; prints medians, min and max, and the ratios.
#   bench/run.sh
# BENCH_RUNS (default 7) and BENCH_THROTTLED_RUNS (default 5, at least 5)
# set the number of runs; BENCH_KEEP=1 keeps the logs of the programs;
# BENCH_ONLY picks some of "flash modelled startup app downloads" (app needs
# startup).
# Exits non-zero when a target is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -x third_party/esptool/bin/esptool ]; then
    scripts/provision-esptool.sh
fi
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON > /dev/null
# Only what the benchmarks run; the test programs are left alone.
cmake --build build --target bench vantor-installer -- -j2 > /dev/null

exec /usr/bin/python3 bench/bench.py build
