#!/usr/bin/env bash
# Installs what is missing, builds, and starts Gridelle in its play folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
# The installed launcher's rule, on the build tree: the play folder
# ${XDG_DATA_HOME:-$HOME/.local/share}/gridelle gets every file of data/ that it
# does not have yet and keeps the rest, so records and new crosswords survive.
GRIDELLE_GAME_BINARY="$root/build/gridelle" GRIDELLE_SHIPPED_DATA="$root/data" \
  exec "$root/build/packaging/gridelle"
