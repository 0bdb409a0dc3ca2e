#!/bin/sh
# Measures the explorer's file list on a folder of 10,000 files against the
# plain synchronous listing of the same folder (the named baseline), in one
# run, headless: once with every file shown and once with the eight program
# file types of the filter box. Arguments: the number of files and of runs
# (10000 5).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j4 --target bench_fileview >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/bench/bench_fileview "${1:-10000}" "${2:-5}"
echo
QT_QPA_PLATFORM=offscreen build/tools/bench/bench_fileview "${1:-10000}" "${2:-5}" \
  "*.dmo;*.grp;*.map;*.kmp;*.kgp;*.exe;*.sav;*.pcx;*.txt"
