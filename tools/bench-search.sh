#!/bin/sh
# The Search Assistant's searches against named baselines over the same
# files, in one run (median of the runs, default 5): a search by letters over
# 100,000 files in 5,000 folders against find -iname, and a description and a
# rating search over 10,000 property files against grep -ril; with the
# longest stall of the window's event loop during each search.
#
#   sh tools/bench-search.sh [runs]
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j3 --target bench_search >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/bench/bench_search "${1:-5}"
