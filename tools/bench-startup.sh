#!/bin/sh
# Start-up benchmark: the time from process start to the first window shown,
# Kiv against a bare Qt Widgets window with a folder tree and a file list
# (tools/startbench/barewindow.cpp), run alternately on one virtual display.
# Prints the median of each and their ratio, Kiv over the baseline.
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
kiv_times=""
bare_times=""
i=0
# One untimed start of each first, so that both find their files cached.
KIV_SETTINGS="$work/kiv.ini" "$firstmap" "KIV For Duke Nukem 3D" build/Kiv/kiv >/dev/null
"$firstmap" "Bare Explorer" build/startbench/barewindow >/dev/null
while [ "$i" -lt "$runs" ]; do
  cp "$work/kiv.ini" "$work/run.ini"
  k=$(KIV_SETTINGS="$work/run.ini" "$firstmap" "KIV For Duke Nukem 3D" build/Kiv/kiv)
  b=$("$firstmap" "Bare Explorer" build/startbench/barewindow)
  kiv_times="$kiv_times $k"
  bare_times="$bare_times $b"
  i=$((i + 1))
done

median() { printf '%s\n' $1 | sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
kiv=$(median "$kiv_times")
bare=$(median "$bare_times")
echo "runs:               $runs of each, alternating"
echo "kiv (ms):          $kiv_times"
echo "bare window (ms):  $bare_times"
echo "median kiv:         $kiv ms"
echo "median bare window: $bare ms"
awk -v k="$kiv" -v b="$bare" 'BEGIN { printf "ratio kiv / bare:   %.2f\n", k / b }'
