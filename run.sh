#!/usr/bin/env bash
# Installs what is missing, builds the suite optimised and starts one of its
# programs: ./run.sh [program]   (groupwheel when none is named)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
ensure_packages
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF >/dev/null
cmake --build build/release
program="${1:-groupwheel}"
if [ ! -x "build/release/suite/$program" ]; then
    echo "No such program: $program. The programs:" >&2
    ls build/release/suite >&2
    exit 2
fi
exec "build/release/suite/$program"
