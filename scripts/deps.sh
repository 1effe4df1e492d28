#!/usr/bin/env bash
# Installs what Gridelle needs on Debian 12, where missing (through sudo when
# not root).
#   deps.sh                  building, testing and packaging: everything
#   deps.sh --play           building and running the game only
#   deps.sh --print [--play] print the apt-get line that installs them, and stop
set -euo pipefail
# The game names its windows on X11 through the X client library (xcb).
play=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
      libxcb1-dev pkg-config qt6-translations-l10n fonts-dejavu-core)
# Some window tests run on an X server; the install checks run the validators
# of what gets installed, build the .deb and the Debian source package, and
# run the damage tests as a user without root.
develop=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
         desktop-file-utils appstream appstream-compose groff-base man-db lintian file debhelper)
print=false
which=all
for arg in "$@"; do
  case "$arg" in
    --play) which=play ;;
    --print) print=true ;;
    *) echo "usage: deps.sh [--print] [--play]" >&2; exit 2 ;;
  esac
done
packages=("${play[@]}")
[ "$which" = all ] && packages+=("${develop[@]}")
if $print; then
  echo "apt-get install ${packages[*]}"
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    {
      echo "deps.sh: these Debian packages are missing: ${missing[*]}"
      echo "deps.sh: sudo is not installed, so they cannot be installed from this account."
      echo "deps.sh: run this script as root once, or install them as root with:"
      echo "  apt-get install ${missing[*]}"
    } >&2
    exit 1
  fi
  sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
