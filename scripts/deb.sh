#!/usr/bin/env bash
# Builds the Debian package: the Debian games layout (/usr/games, data in
# /usr/share/games), Debian's hardening flags, no tests; the .deb lands in
# build-deb/. Install it with: sudo apt install ./build-deb/gridelle_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" --play
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$root" -B "$root/build-deb" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDELLE_TESTS=OFF -DGRIDELLE_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$root/build-deb" --parallel "${GRIDELLE_JOBS:-$(nproc)}" \
  --target gridelle gridelle-crosswords gridelle-compressed-docs
cd "$root/build-deb"
cpack -G DEB
