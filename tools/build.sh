#!/bin/sh
# Configures and builds Kiv into build/ (the program folder is build/Kiv).
#   sh tools/build.sh          the program alone, installing only what it needs
#   sh tools/build.sh --tests  the program and its tests, installing theirs too
set -e
cd "$(dirname "$0")/.."
sh tools/packages.sh build-essential cmake qt6-base-dev libgl-dev libx11-dev libxtst-dev
if [ "${1-}" = "--tests" ]; then
  sh tools/packages.sh googletest libgtest-dev qt6-base-private-dev
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIV_BUILD_TESTS=ON
  cmake --build build -j"$(nproc)"
else
  # A build folder made here builds no tests; one set up for them keeps them
  # (only the program is built now).
  [ -f build/CMakeCache.txt ] || set -- -DKIV_BUILD_TESTS=OFF
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build --target kiv -j"$(nproc)"
fi
