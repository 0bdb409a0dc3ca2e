#!/bin/sh
# Times one start and stop of DOSBox through Kiv's DOS runner (build/Kiv/
# kiv-dosbox) running a DOS program that ends at once, against the baseline
# of a bare `dosbox -c exit` with nothing mounted, and /bin/true for scale.
# DOSBox runs headless (SDL's dummy drivers).
#
# Each round runs every side once, in an order that turns round from one
# round to the next, so that neither side always runs first (on caches the
# other warmed, or a clock the other raised). Each round gives its own
# ratio, runner over bare DOSBox; the median of those ratios is the figure,
# with its spread (the middle half of the rounds, and lowest to highest).
#
#   sh tools/bench-dosbox.sh [rounds]     (default 10)
set -e
cd "$(dirname "$0")/.."
runner=build/Kiv/kiv-dosbox
[ -x "$runner" ] || { echo "Build Kiv first: sh tools/build.sh" >&2; exit 1; }
command -v dosbox >/dev/null 2>&1 || sh tools/packages.sh dosbox
rounds=${1:-10}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/kiv" "$work/home"
# QUIT.COM: mov ax,4C00h / int 21h
printf '\270\000\114\315\041' >"$work/game/QUIT.COM"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work/home"
unset KIV_DOS_RUNNER

# The time of one run of a side, in microseconds.
once() {
    start=$(date +%s%N)
    case "$1" in
    true) /bin/true ;;
    bare) dosbox -c exit ;;
    kiv) "$runner" --game "$work/game" --programs "$work/kiv" --folder C: -- 'C:\QUIT.COM' ;;
    esac >/dev/null 2>&1 || { echo "failed: $1" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

# One run first, so that DOSBox has written its default configuration.
dosbox -c exit >/dev/null 2>&1

# One line per round: the round, then each side's time.
: >"$work/rounds"
r=1
while [ "$r" -le "$rounds" ]; do
    if [ $((r % 2)) -eq 1 ]; then order="true bare kiv"; else order="kiv bare true"; fi
    for side in $order; do
        eval "t_$side=\$(once $side)"
    done
    echo "$r $t_true $t_bare $t_kiv" >>"$work/rounds"
    r=$((r + 1))
done

cat >"$work/report.awk" <<'AWK'
{ t[NR] = $2; b[NR] = $3; k[NR] = $4; ratio[NR] = $4 / $3 }
END {
    n = NR
    printf "%d rounds, each side once a round, the order turned round every round:\n", rounds
    printf "  round      /bin/true    bare DOSBox    kiv-dosbox    kiv / bare\n"
    for (i = 1; i <= n; i++)
        printf "  %5d  %10.1f ms  %10.1f ms  %10.1f ms  %10.2f\n", i, t[i] / 1000, b[i] / 1000, k[i] / 1000, ratio[i]
    sorted(t, n); sorted(b, n); sorted(k, n); sorted(ratio, n)
    printf "Medians:\n"
    printf "  /bin/true                      %9.1f ms\n", at(t, n, 0.5) / 1000
    printf "  dosbox -c exit (bare DOSBox)   %9.1f ms\n", at(b, n, 0.5) / 1000
    printf "  kiv-dosbox running QUIT.COM    %9.1f ms  (%+.1f ms)\n", at(k, n, 0.5) / 1000, (at(k, n, 0.5) - at(b, n, 0.5)) / 1000
    printf "Ratio kiv-dosbox / bare DOSBox, median of the rounds: %.2f\n", at(ratio, n, 0.5)
    printf "  middle half of the rounds %.2f to %.2f, lowest %.2f, highest %.2f\n", at(ratio, n, 0.25), at(ratio, n, 0.75), ratio[1], ratio[n]
}
AWK
awk -v rounds="$rounds" -f tools/rounds.awk -f "$work/report.awk" "$work/rounds"
