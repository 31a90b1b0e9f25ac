#!/usr/bin/env bash
# Installs what is missing, builds an optimised tree and starts the program with
# the arguments given (files to open).
set -euo pipefail

# Files named relative to the caller's folder stay found after the cd below.
args=()
for arg in "$@"; do
  if [ -e "$arg" ]; then
    args+=("$(realpath "$arg")")
  else
    args+=("$arg")
  fi
done
cd "$(dirname "$0")"

tools/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build"

# The program lies in the build's application folder, beside the files it reads.
exec "$build/app/Quovin3DSlicer" ${args[@]+"${args[@]}"}
