#!/usr/bin/env bash
# Installs whatever the build and the tests need and is missing (Debian 12 / Ubuntu).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev
    libgl-dev libgtest-dev googletest libpulse-dev libssl-dev openssl
    xvfb xauth xdotool imagemagick poppler-utils unrtf fonts-dejavu-core
    espeak-ng sox pulseaudio pulseaudio-utils desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
