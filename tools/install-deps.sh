#!/usr/bin/env bash
# Installs every Debian package the project needs. This is the only place
# packages are named. Does nothing when all are present.
set -euo pipefail

packages=(
  # build tools
  build-essential cmake ninja-build ccache git pkg-config clang-format python3
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # the program's own run test: screenshots and driving its menus; the window tests ask
  # the X server where the keyboard's focus is
  imagemagick xdotool libxcb1-dev
  # the mail client's tests: a real mail server on loopback and a certificate for STARTTLS
  python3-aiosmtpd openssl
  # locale sources: the printer tests build a locale with a decimal comma
  locales
  # network namespaces for the printer discovery tests (ip netns)
  iproute2
  # OpenGL and the GLU tessellator
  libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  # libraries
  libboost-dev libboost-regex-dev libpolyclipping-dev lib3mf-dev libusb-1.0-0-dev zlib1g-dev
  # Qt 5 (widgets, OpenGL, network), its translation tools and the chart widget; the X11
  # extras give a message box the X server's time, against which keys are told apart
  qtbase5-dev libqt5opengl5-dev qttools5-dev qttools5-dev-tools libqwt-qt5-dev libqt5x11extras5-dev
  # STEP import through OpenCASCADE
  libocct-data-exchange-dev libocct-modeling-algorithms-dev libocct-modeling-data-dev libocct-foundation-dev
  # OpenCASCADE's sample data: its scanned head is a mesh the window's checks load
  occt-misc
  # the flasher of serial controller boards
  avrdude
  # the slicing engine behind the slicer program, and the mesh tool the benchmarks compare with
  cura-engine admesh
  # glyphs of Japanese, Korean and Chinese for the translated window's pictures under Xvfb
  fonts-wqy-microhei
  # another slicer: its G-code is what the G-code reading benchmark reads
  prusa-slicer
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
