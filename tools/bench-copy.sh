#!/bin/sh
# The main window's copy of a folder of 2,000 files of mixed sizes (about
# 300 MB) against the named baseline of the same run, `cp -r` of the same
# folder to the same target followed by `sync`; it also gives the window's
# longest stall while the copy runs. Prints the medians and their ratio.
#
#   sh tools/bench-copy.sh [files] [runs] [folder]   (default 2000 5 $TMPDIR or /tmp)
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j3 --target bench_copy >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/tools/bench/bench_copy "${1:-2000}" "${2:-5}" "${3:-${TMPDIR:-/tmp}}"
