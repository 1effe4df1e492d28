#!/bin/sh
# Installs the build into a private prefix and checks what lands there, then
# starts the launcher as a user with a fresh home: the working directory is
# seeded from the shipped data, later starts keep what the player changed,
# and (once the game is built) the game itself runs there.
#   check-install.sh <build folder> <source folder>
set -eu
build=$1
source=$2
tmp=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }

# What lands where.
launcher="$prefix/bin/gridelle"
[ -x "$launcher" ] || fail "no launcher at bin/gridelle"
head -n 1 "$launcher" | grep -qx '#!/bin/sh' || fail "the launcher is not a POSIX sh script"
sh -n "$launcher" || fail "the launcher does not parse"
desktop="$prefix/share/applications/gridelle.desktop"
[ -f "$desktop" ] || fail "no share/applications/gridelle.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Gridelle' 'Exec=gridelle' 'Icon=gridelle' \
            'Terminal=false' 'Categories=Game;LogicGame;'; do
    grep -qxF "$line" "$desktop" || fail "gridelle.desktop lacks the line $line"
done
grep -q '^Comment=.' "$desktop" || fail "gridelle.desktop has no Comment"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "gridelle.desktop does not validate"
fi
if [ -f "$source/resources/gridelle.png" ]; then
    cmp -s "$source/resources/gridelle.png" "$prefix/share/icons/hicolor/32x32/apps/gridelle.png" ||
        fail "the icon is not installed as share/icons/hicolor/32x32/apps/gridelle.png"
fi
if [ -d "$source/data" ]; then
    diff -r "$source/data" "$prefix/share/gridelle/data" >/dev/null ||
        fail "share/gridelle/data differs from data/"
fi
if [ -f "$source/tools/crosswords/CMakeLists.txt" ]; then
    [ -x "$prefix/bin/gridelle-crosswords" ] || fail "no bin/gridelle-crosswords"
fi
game="$prefix/libexec/gridelle/gridelle"
if [ -f "$source/src/app/main.cpp" ]; then
    [ -x "$game" ] || fail "no game binary at libexec/gridelle/gridelle"
fi

# First start: a folder of the player's own, filled from the shipped data.
home="$tmp/home"
mkdir -p "$home"
run() {
    env -u XDG_DATA_HOME HOME="$home" GRIDELLE_LAUNCHER_DRY_RUN=1 "$@"
}
play="$home/.local/share/gridelle"
out=$(run "$launcher") || fail "the launcher's dry run failed"
[ "$out" = "gridelle: would run $game in $play" ] || fail "unexpected dry run: $out"
if [ -d "$source/data" ]; then
    diff -r "$source/data" "$play" >/dev/null || fail "the first start did not seed $play from the data"
fi
[ -z "$(find "$play" -name '*.part*')" ] || fail "seeding left partial copies behind"

# Later starts add what is missing and never replace what the player has.
mkdir -p "$play/Settings"
printf '"mine",833,120\r\n' >"$play/Settings/gd.rec"
printf '"12-31-2004","mine","x"\r\n' >"$play/Settings/gddb1.gdc"
printf 'keep me\n' >"$play/notes.txt"
if [ -f "$source/data/Settings/gd10.ini" ]; then
    rm "$play/Settings/gd10.ini"
fi
run "$launcher" >/dev/null || fail "the second dry run failed"
[ "$(cat "$play/Settings/gd.rec")" = "$(printf '"mine",833,120\r\n')" ] || fail "the record table was replaced"
[ "$(cat "$play/Settings/gddb1.gdc")" = "$(printf '"12-31-2004","mine","x"\r\n')" ] || fail "the database was replaced"
[ "$(cat "$play/notes.txt")" = "keep me" ] || fail "a file of the player's was touched"
if [ -f "$source/data/Settings/gd10.ini" ]; then
    cmp -s "$source/data/Settings/gd10.ini" "$play/Settings/gd10.ini" || fail "a missing file was not restored"
fi

# XDG_DATA_HOME wins over HOME; a launcher reached through a link finds its tree.
ln -s "$launcher" "$tmp/gridelle-link"
out=$(env HOME="$home" XDG_DATA_HOME="$tmp/xdg" GRIDELLE_LAUNCHER_DRY_RUN=1 "$tmp/gridelle-link") ||
    fail "the dry run through a link failed"
[ "$out" = "gridelle: would run $game in $tmp/xdg/gridelle" ] || fail "unexpected dry run through a link: $out"
[ -d "$tmp/xdg/gridelle" ] || fail "XDG_DATA_HOME/gridelle was not made"

# The game itself, when it is built: it must start in the player's folder and
# keep running until it is stopped.
if [ -x "$game" ]; then
    runtime="$tmp/runtime"
    mkdir -m 700 "$runtime"
    env -u XDG_DATA_HOME HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
        "$launcher" >"$tmp/game.log" 2>&1 &
    pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || { cat "$tmp/game.log" >&2; fail "the game ended at once"; }
    [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$game")" ] || fail "the launcher did not exec the game"
    [ "$(readlink -f "/proc/$pid/cwd")" = "$(readlink -f "$play")" ] || fail "the game does not run in $play"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
else
    echo "check-install: no game binary built yet: the launcher's exec was not tried"
fi
echo "check-install: ok"
