#!/bin/sh
# The main window's copy of a folder of 2,000 files of mixed sizes (about
# 300 MB) against the named baseline of the same round, `cp -r` of the same
# folder to the same target followed by `sync`, the two sides taking turns
# going first; it also gives how long the command holds the window before
# its first event and the window's longest stall while the copy runs.
# Prints the median of the rounds' ratios with their lowest and highest.
#
#   sh tools/bench-copy.sh [files] [runs] [folder]   warm caches (default 2000 5 $TMPDIR or /tmp)
#   sh tools/bench-copy.sh cold [runs] [folder]      20,000 files from a cold cache: every cache of the
#                                                    kernel dropped before each side (needs root)
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j3 --target bench_copy >/dev/null
run() { QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/tools/bench/bench_copy "$@"; }
if [ "$1" = cold ]; then
    run 20000 "${2:-5}" "${3:-${TMPDIR:-/tmp}}" cold
else
    run "${1:-2000}" "${2:-5}" "${3:-${TMPDIR:-/tmp}}"
fi
