#!/bin/sh
# Configures and builds Kiv and its tests into build/ (the program folder is build/Kiv).
set -e
cd "$(dirname "$0")/.."
sh tools/packages.sh build-essential cmake qt6-base-dev libgl-dev googletest libgtest-dev libx11-dev libxtst-dev
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
