#!/usr/bin/env bash
# Installs what is missing, builds, and starts Gridelle in its play folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
play="${XDG_DATA_HOME:-$HOME/.local/share}/gridelle"
if [ ! -d "$play" ]; then
  # First run: seed the play folder; later runs keep records and new crosswords.
  mkdir -p "$play"
  cp -R "$root/data/." "$play/"
fi
cd "$play"
exec "$root/build/gridelle"
