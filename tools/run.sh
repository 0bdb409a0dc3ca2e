#!/bin/sh
# Builds Kiv and starts it from its program folder.
set -e
cd "$(dirname "$0")/.."
sh tools/build.sh
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec build/Kiv/kiv
fi
echo "No display found: starting Kiv on a virtual display (xvfb)."
sh tools/packages.sh xvfb xauth
exec xvfb-run -a build/Kiv/kiv
