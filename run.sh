#!/usr/bin/env bash
# Installs what is missing, builds an optimised tree and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"

program="$build/src/Quovin3DSlicer"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "Built the libraries, tests and benchmarks in $build."
echo "The program window is not built yet."
