#!/bin/sh
# Builds Kiv with its tests and runs every test, headless.
set -e
cd "$(dirname "$0")/.."
sh tools/build.sh --tests
# The end-to-end tests run a real DOS program in a headless DOSBox.
sh tools/packages.sh dosbox
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
