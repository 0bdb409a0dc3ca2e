#!/bin/sh
# Start-up benchmark: the time from process start to the first window shown,
# Kiv against a bare Qt Widgets window with a folder tree and a file list
# (tools/startbench/barewindow.cpp), on one virtual display. Each round
# starts both, the first of them alternating from round to round; it prints
# the median of each and the median of the rounds' own ratios, Kiv over the
# baseline, with their spread.
#
#   sh tools/bench-startup.sh [RUNS]      (default 15 runs of each)
#
# Kiv starts as a returning player's would: a settings file that has been
# through the first run, over a game folder, in a fresh temporary folder.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-15}

if [ -z "$KIV_BENCH_DISPLAY" ]; then
  [ -x build/Kiv/kiv ] || sh tools/build.sh
  sh tools/packages.sh xvfb xauth libx11-dev
  cmake -S tools/startbench -B build/startbench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/startbench -j4 >/dev/null
  KIV_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game="$work/Duke3D"
mkdir -p "$game"
printf '#!/bin/sh\n' > "$game/DUKE3D.EXE"
printf '[Setup]\r\nSetupVersion = "1.5"\r\n' > "$game/DUKE3D.CFG"
: > "$game/GAME.CON"
# The file in the form the program writes, with what the first start of this
# build stores (the running version and build), as a returning player has it.
cat > "$work/kiv.ini" <<INI
[KIV/Duke Options]
Config=$game/DUKE3D.CFG
GameCon File=$game/GAME.CON

[KIV/Program Options]
Duke3D Full=$game/DUKE3D.EXE
KIV Fav File=$root/build/Kiv/Favorites
Registration=1
Version=4

[KIV/Settings]
Current Build=1000
Current Version=1.55
File Filter=0
First Run=1
INI

firstmap=build/startbench/firstmap
# One untimed start of each first, so that both find their files cached.
KIV_SETTINGS="$work/kiv.ini" "$firstmap" "KIV For Duke Nukem 3D" build/Kiv/kiv >/dev/null
"$firstmap" "Bare Explorer" build/startbench/barewindow >/dev/null

kiv_once() {
  cp "$work/kiv.ini" "$work/run.ini"
  KIV_SETTINGS="$work/run.ini" "$firstmap" "KIV For Duke Nukem 3D" build/Kiv/kiv
}
bare_once() { "$firstmap" "Bare Explorer" build/startbench/barewindow; }

# Each round starts both once, Kiv first in odd rounds and the bare window
# first in even ones, so that neither always meets what the other warmed.
: >"$work/rounds"
i=1
while [ "$i" -le "$runs" ]; do
  if [ $((i % 2)) -eq 1 ]; then k=$(kiv_once); b=$(bare_once); else b=$(bare_once); k=$(kiv_once); fi
  echo "$i $k $b" >>"$work/rounds"
  i=$((i + 1))
done

cat >"$work/report.awk" <<'AWK'
{ k[NR] = $2; b[NR] = $3; ratio[NR] = $2 / $3; kl = kl " " $2; bl = bl " " $3 }
END {
    n = NR
    printf "rounds:             %d, each side once a round, the first side alternating\n", runs
    printf "kiv (ms):          %s\n", kl
    printf "bare window (ms):  %s\n", bl
    sorted(k, n); sorted(b, n); sorted(ratio, n)
    printf "median kiv:         %.0f ms\n", at(k, n, 0.5)
    printf "median bare window: %.0f ms\n", at(b, n, 0.5)
    printf "ratio kiv / bare, median of the rounds: %.2f (middle half %.2f to %.2f, lowest %.2f, highest %.2f)\n", at(ratio, n, 0.5), at(ratio, n, 0.25), at(ratio, n, 0.75), ratio[1], ratio[n]
}
AWK
awk -v runs="$runs" -f tools/rounds.awk -f "$work/report.awk" "$work/rounds"
