#!/usr/bin/env bash
# Installs what is missing, builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test (windows on the offscreen
# platform). The benchmarks are built too, so they keep compiling.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
