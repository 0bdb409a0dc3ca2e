#!/bin/sh
# Times one start and stop of DOSBox through Kiv's DOS runner (build/Kiv/
# kiv-dosbox) running a DOS program that ends at once, against two baselines
# measured in the same run: starting /bin/true, and a bare `dosbox -c exit`
# with nothing mounted. DOSBox runs headless (SDL's dummy drivers).
#
#   sh tools/bench-dosbox.sh [runs]     (default 10 runs of each)
set -e
cd "$(dirname "$0")/.."
runner=build/Kiv/kiv-dosbox
[ -x "$runner" ] || { echo "Build Kiv first: sh tools/build.sh" >&2; exit 1; }
command -v dosbox >/dev/null 2>&1 || sh tools/packages.sh dosbox
runs=${1:-10}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/kiv" "$work/home"
# QUIT.COM: mov ax,4C00h / int 21h
printf '\270\000\114\315\041' >"$work/game/QUIT.COM"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home"
unset KIV_DOS_RUNNER

# The mean time of one run of the command, in microseconds.
mean() {
    start=$(date +%s%N)
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        i=$((i + 1))
    done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000))
}

# One run first, so that DOSBox has written its default configuration.
dosbox -c exit >/dev/null 2>&1
true_us=$(mean /bin/true)
bare_us=$(mean dosbox -c exit)
kiv_us=$(mean "$runner" --game "$work/game" --programs "$work/kiv" --folder C: -- 'C:\QUIT.COM')

awk -v runs="$runs" -v t="$true_us" -v b="$bare_us" -v k="$kiv_us" 'BEGIN {
    printf "Mean of %d runs each:\n", runs
    printf "  /bin/true                      %9.1f ms\n", t / 1000
    printf "  dosbox -c exit (bare DOSBox)   %9.1f ms\n", b / 1000
    printf "  kiv-dosbox running QUIT.COM    %9.1f ms  (%.2f x bare DOSBox, %+.1f ms)\n", k / 1000, k / b, (k - b) / 1000
}'
