#!/bin/sh
# Builds Kiv (the program alone, not its tests) and starts it from its program
# folder.
set -e
cd "$(dirname "$0")/.."
sh tools/build.sh
# DOS programs (the game, its setup, the batch files) run in DOSBox.
sh tools/packages.sh dosbox
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec build/Kiv/kiv
fi
echo "No display found: starting Kiv on a virtual display (xvfb)."
sh tools/packages.sh xvfb xauth
exec xvfb-run -a build/Kiv/kiv
