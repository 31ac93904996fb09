#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with. Does nothing when all
# of them are present.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite
  libqt6opengl6-dev libglu1-mesa-dev libx11-dev
  libxml2-dev libxslt1-dev
  libjpeg62-turbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev clang libclang-rt-14-dev
  sqlite3
  python3
  xvfb xauth openbox xdotool
  fonts-liberation2 fonts-dejavu-core
  poppler-utils
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

# A German locale lets the tests show that no number conversion follows the process locale.
ensure_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "de_DE.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  ensure_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
ensure_locale
