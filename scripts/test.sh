#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
cd "$root/build"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" ctest --output-on-failure --parallel "$(nproc)"
