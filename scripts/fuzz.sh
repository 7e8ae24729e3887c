#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each for SECONDS
# (default 300) on the seed corpus in fuzz/corpus/NAME. New inputs go to
# build-fuzz/corpus/NAME; findings to build-fuzz/findings/. A dictionary
# fuzz/NAME.dict, where there is one, guides the mutations.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true

# libFuzzer comes with clang; installed as scripts/setup.sh installs packages.
if ! command -v clang++ > /dev/null; then
    echo "Installing: clang"
    as_root() {
        if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
    }
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang
fi
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVTINST_FUZZ=ON > /dev/null
cmake --build build-fuzz --target $(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    targets=($(cd fuzz && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//'))
fi
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus/$target"
    dict=()
    if [ -f "fuzz/$target.dict" ]; then
        dict=(-dict="fuzz/$target.dict")
    fi
    echo "== fuzz_$target for ${seconds}s"
    QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" "${dict[@]}" \
        -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" 2>&1 | tail -n 12
done
