#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Idempotent: when everything is installed it only asks dpkg and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libqscintilla2-qt6-dev libqt6sql6-sqlite
  qt6-webengine-dev qt6-translations-l10n
  libgif-dev libimagequant-dev libtidy-dev
  libhunspell-dev hunspell-pl hunspell-en-us
  libgtest-dev libgmock-dev libbenchmark-dev
  dbus dbus-x11 libglib2.0-bin xvfb xauth
  fonts-dejavu-core imagemagick
  nodejs python3-gi
  chromium openbox xdotool x11-utils
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
