#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the application
# need. Skips apt entirely when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache git
  qt6-base-dev qt6-base-private-dev libxcb1-dev libxcb-xtest0-dev qt6-declarative-dev qt6-serialport-dev qt6-connectivity-dev qt6-positioning-dev
  qt6-sensors-dev qt6-multimedia-dev qt6-5compat-dev libqt6sql6-sqlite
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml qml6-module-qtqml-models
  qml6-module-qtqml-workerscript qml6-module-qtcore qml6-module-qttest qml6-module-qt-labs-settings
  qml6-module-qt5compat-graphicaleffects qml6-module-qtpositioning qml6-module-qtsensors qml6-module-qtmultimedia
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libsdl2-dev libeigen3-dev libfmt-dev libnova-dev liblbfgs-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick socat libgl1-mesa-dri locales python3
  acl procps
  xdg-utils desktop-file-utils faketime
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

# The number-text tests check behaviour under a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "warning: could not generate de_DE.UTF-8"
fi
