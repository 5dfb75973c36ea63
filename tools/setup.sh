#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing Melvo needs, on Debian, when it is missing,
# then configures and builds into ./build. Sourced by run.sh and test.sh.
set -euo pipefail

MELVO_PACKAGES=(
    build-essential cmake clang-format git
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libxdamage-dev libxtst-dev
    pkg-config libltc-dev qt6-multimedia-dev pulseaudio pulseaudio-utils
    xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick tesseract-ocr tesseract-ocr-eng openbox wmctrl
    fonts-dejavu-core fonts-dejavu-extra
    ffmpeg python3 python3-srt
    liblo-dev liblo-tools libqrencode-dev qt6-websockets-dev
    chromium chromium-driver python3-selenium python3-websocket
    lintian desktop-file-utils appstream dpkg-dev file binutils
)

melvo_missing=()
for p in "${MELVO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        melvo_missing+=("$p")
    fi
done
if [ ${#melvo_missing[@]} -gt 0 ]; then
    echo "Installing: ${melvo_missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${melvo_missing[@]}" >/dev/null
fi

MELVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MELVO_BUILD=${MELVO_BUILD:-$MELVO_ROOT/build}
cmake -S "$MELVO_ROOT" -B "$MELVO_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${MELVO_CMAKE_ARGS:-} >/dev/null
# run.sh builds the program only (MELVO_BUILD_TARGET=Melvo); test.sh builds everything.
cmake --build "$MELVO_BUILD" -j "$(nproc)" ${MELVO_BUILD_TARGET:+--target "$MELVO_BUILD_TARGET"}
