#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vorlane need, when missing.
# Further packages named as arguments (scripts/package.sh's tools) are installed the same way.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-svg-dev
  poppler-utils fonts-dejavu-core fonts-liberation2 libcups2-dev
  time
  libzip-dev libexpat1-dev libmd4c-dev
  libicu-dev festlex-cmu
  libsqlite3-dev nettle-dev
  libcld2-dev libhyphen-dev hyphen-de hyphen-fr hyphen-es hyphen-it hyphen-nl libpoppler-cpp-dev
  desktop-file-utils appstream
  clang libclang-rt-14-dev clang-format
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [[ $(id -u) -ne 0 ]]; then
    sudo=sudo
  else
    sudo=
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
