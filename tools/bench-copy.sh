#!/bin/sh
# The main window's copy, move and delete commands against named baselines
# doing the same work in the same round, the sides taking turns going first
# (see tools/bench/CopyBench.cpp). Each prints the median of the rounds'
# ratios with their lowest and highest, each side's median, how long the
# command holds the window before its first event and the window's longest
# stall.
#
#   sh tools/bench-copy.sh [files] [runs] [folder]      the explorer tree's folder of 2,000 files of
#                                                       mixed sizes (300 MB) copied, against cp -r + sync
#   sh tools/bench-copy.sh cold [runs] [folder]         the same with 20,000 files from a cold cache: every
#                                                       cache of the kernel dropped before each side (root)
#   sh tools/bench-copy.sh select [files] [runs] [folder] [cold]
#                                                       every file of a folder (default 2,000 of 1 to 40 kB)
#                                                       selected in the explorer list and copied, against
#                                                       cp of the same files + sync
#   sh tools/bench-copy.sh move [files] [runs] [folder] the selection (default 1,000) moved within one file
#                                                       system, against mv
#   sh tools/bench-copy.sh delete [files] [runs] [folder]
#                                                       the selection (default 1,000) deleted to the trash,
#                                                       against mv into a trash folder
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j3 --target bench_copy >/dev/null
run() { QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} build/tools/bench/bench_copy "$@"; }
where=${TMPDIR:-/tmp}
case "$1" in
cold) run folder 20000 "${2:-5}" "${3:-$where}" cold ;;
select) run select "${2:-2000}" "${3:-5}" "${4:-$where}" "${5:-}" ;;
move) run move "${2:-1000}" "${3:-5}" "${4:-$where}" ;;
delete) run delete "${2:-1000}" "${3:-5}" "${4:-$where}" ;;
*) run folder "${1:-2000}" "${2:-5}" "${3:-$where}" ;;
esac
