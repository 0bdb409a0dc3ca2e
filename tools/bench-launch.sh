#!/bin/sh
# The time from the launch command to the game's start: FrmMain::loadmap on
# a selected map with two dependants (and again through Shell.bat), until the
# fake DOS game of the tests starts in a headless DOSBox, against the named
# baseline of the same run, a bare start of that game through Kiv's DOS
# runner. Each round runs the three once, in an order that turns from round
# to round. Prints each round, the medians, and the median of the rounds'
# own ratios to the baseline with their spread.
#
#   sh tools/bench-launch.sh [rounds]     (default 5)
set -e
cd "$(dirname "$0")/.."
command -v dosbox >/dev/null 2>&1 || sh tools/packages.sh dosbox
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build build -j4 --target kiv bench_launch >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# One DOSBox run first, so that it has written its default configuration.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$home" dosbox -c exit >/dev/null 2>&1
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$home" QT_QPA_PLATFORM=offscreen \
  build/tools/bench/bench_launch "${1:-5}"
