#!/usr/bin/env bash
# Installs what building and running needs, builds the game, its launcher and
# the crosswords tool (no tests, no benchmarks) into build-play/, and starts
# Gridelle in its play folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# The launcher's own check, before a minute of building for nothing.
if [ "${QT_QPA_PLATFORM:-xcb}" = xcb ] && [ -z "${DISPLAY:-}" ]; then
  echo "gridelle: Gridelle needs a graphical session (X11, or XWayland under Wayland), and DISPLAY is not set" >&2
  exit 1
fi
"$root/scripts/deps.sh" --play
# A folder of its own, so build/ keeps the tests that test.sh configured there.
cmake -S "$root" -B "$root/build-play" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDELLE_TESTS=OFF -DGRIDELLE_BENCH=OFF >/dev/null
cmake --build "$root/build-play" --parallel "$(nproc)" --target gridelle gridelle-crosswords
# The installed launcher's rule, on the build tree: the play folder
# ${XDG_DATA_HOME:-$HOME/.local/share}/gridelle (a relative XDG_DATA_HOME counts
# as unset) gets every file of data/ that it does not have yet and keeps the
# rest, so records and new crosswords survive.
GRIDELLE_GAME_BINARY="$root/build-play/gridelle" GRIDELLE_SHIPPED_DATA="$root/data" \
  exec "$root/build-play/packaging/gridelle"
