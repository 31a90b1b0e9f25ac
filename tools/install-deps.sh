#!/usr/bin/env bash
# Installs every Debian package the project needs. This is the only place
# packages are named. Does nothing when all are present.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache git pkg-config clang-format
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # OpenGL and the GLU tessellator
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  # libraries
  libboost-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
