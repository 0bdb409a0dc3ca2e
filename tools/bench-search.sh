#!/bin/sh
# The Search Assistant's searches against named baselines doing the same work
# over the same files, in one run: a search by letters over 100,000 files in
# 5,000 folders (and over one folder of 100,000 files) against find -iname; a
# description search over 2,000 property files (as many as the Search
# Assistant keeps) against grep -ril, and a rating search (7 to 10) over them
# against grep -rlE '^Rating = (7|8|9|10)'. The two sides alternate which runs
# first from round to round (default 5 rounds, after one to warm the caches);
# it prints each side's median, the median of the rounds' ratios with their
# lowest and highest, and the longest stall of the window's event loop during
# each search.
#
#   sh tools/bench-search.sh [rounds]
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j3 --target bench_search >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/bench/bench_search "${1:-5}"
