#!/usr/bin/env bash
# Installs what Gridelle needs on Debian 12, where missing (through sudo when
# not root).
#   deps.sh          building, testing and packaging: everything
#   deps.sh --play   building and running the game only
set -euo pipefail
# The game names its windows on X11 through the X client library (xcb).
play=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
      libxcb1-dev pkg-config qt6-translations-l10n fonts-dejavu-core)
# Some window tests run on an X server; the install checks run the validators
# of what gets installed and build the .deb.
develop=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
         desktop-file-utils appstream groff-base man-db lintian file)
packages=("${play[@]}")
case "${1:-}" in
  --play) ;;
  "") packages+=("${develop[@]}") ;;
  *) echo "usage: deps.sh [--play]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
