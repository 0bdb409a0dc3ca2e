#!/bin/sh
# Builds Kiv with its tests and runs every test, headless.
set -e
cd "$(dirname "$0")/.."
sh tools/build.sh --tests
# The end-to-end tests run a real DOS program in a headless DOSBox; the
# keystroke test runs DOSBox with a window on an Xvfb display of its own.
sh tools/packages.sh dosbox xvfb
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
