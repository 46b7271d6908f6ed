#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless: once as shipped, once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
# Repeated runs rebuild only what changed.
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A fresh clone elsewhere hits the same cache: paths taken relative to the clone,
# and the build folder not part of the key (the debug information names it).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DANODYNE_WERROR=ON "${launcher[@]}"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DANODYNE_WERROR=ON -DANODYNE_SANITIZE=ON "${launcher[@]}"
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan-system.supp" \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
