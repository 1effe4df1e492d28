#!/bin/sh
# Installs the build into a private prefix and checks what lands where: the
# launcher, the game, the data, and what desktops read (menu entry, metainfo,
# icons, man pages), with their validators where they are installed. Then it
# starts the launcher as a user with a fresh home: the working directory is
# seeded from the shipped data, later starts keep what the player changed,
# and the game itself runs there without a word on the terminal.
#   check-install.sh <build> <source> <bindir> <libexecdir> <datadir> <datarootdir> <mandir> <version>
set -eu
build=$1
source=$2
bindir=$3
libexecdir=$4
datadir=$5
datarootdir=$6
mandir=$7
version=$8
id=io.github.gridelle.Gridelle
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

# The width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
# A validator's verdict: it must pass and say nothing.
silent() {
    what=$1
    shift
    "$@" >"$tmp/validator.log" 2>&1 || { cat "$tmp/validator.log" >&2; fail "$what does not validate"; }
    [ ! -s "$tmp/validator.log" ] || { cat "$tmp/validator.log" >&2; fail "$what validates with remarks"; }
}

# The launcher and the programs.
launcher="$prefix/$bindir/gridelle"
[ -x "$launcher" ] || fail "no launcher at $bindir/gridelle"
head -n 1 "$launcher" | grep -qx '#!/bin/sh' || fail "the launcher is not a POSIX sh script"
sh -n "$launcher" || fail "the launcher does not parse"
[ -x "$prefix/$bindir/gridelle-crosswords" ] || fail "no $bindir/gridelle-crosswords"
game="$prefix/$libexecdir/gridelle/gridelle"
[ -x "$game" ] || fail "no game binary at $libexecdir/gridelle/gridelle"
diff -r "$source/data" "$prefix/$datadir/gridelle/data" >/dev/null ||
    fail "$datadir/gridelle/data differs from data/"

# The menu entry.
desktop="$prefix/$datarootdir/applications/$id.desktop"
[ -f "$desktop" ] || fail "no $datarootdir/applications/$id.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Gridelle' 'Exec=gridelle' "Icon=$id" \
            'Terminal=false' 'Categories=Game;LogicGame;'; do
    grep -qxF "$line" "$desktop" || fail "the desktop file lacks the line $line"
done
for key in Comment 'Name\[ru\]' 'Comment\[ru\]' Keywords; do
    grep -q "^$key=." "$desktop" || fail "the desktop file has no $key"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
    silent "the desktop file" desktop-file-validate "$desktop"
else
    echo "check-install: desktop-file-validate is not installed: the desktop file was not validated"
fi

# The metainfo names the same id and the same menu entry.
metainfo="$prefix/$datarootdir/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || fail "no $datarootdir/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for shot in "$source"/docs/screenshots/*.png; do
    [ -f "$shot" ] || continue
    grep -qF "/docs/screenshots/$(basename "$shot")</image>" "$metainfo" ||
        fail "the metainfo does not show docs/screenshots/$(basename "$shot")"
done
# A description is composed in a language only when every block of it is translated.
plain=$(grep -cE '<(p|li)>' "$metainfo")
russian=$(grep -cE '<(p|li) xml:lang="ru">' "$metainfo")
[ "$plain" = "$russian" ] || fail "the metainfo translates $russian of its $plain paragraphs and list items into Russian"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net --no-color "$metainfo" >"$tmp/validator.log" 2>&1 ||
        { cat "$tmp/validator.log" >&2; fail "the metainfo does not validate"; }
    # Only pedantic remarks may stay.
    ! grep -Eq '^[EWI]: ' "$tmp/validator.log" || { cat "$tmp/validator.log" >&2; fail "the metainfo validates with remarks"; }
    # What software centres show: the composed catalogue keeps the Russian description.
    if [ "$datarootdir" = share ] && appstreamcli compose --help >/dev/null 2>&1; then
        appstreamcli compose --no-net --result-root="$tmp/catalogue" --origin=gridelle --prefix=/ "$prefix" \
            >"$tmp/compose.log" 2>&1 || { cat "$tmp/compose.log" >&2; fail "appstreamcli compose failed"; }
        gzip -dc "$tmp/catalogue/share/swcatalog/xml/gridelle.xml.gz" | grep -q '<description xml:lang="ru">' ||
            { cat "$tmp/compose.log" >&2; fail "appstreamcli compose drops the Russian description"; }
    fi
else
    echo "check-install: appstreamcli is not installed: the metainfo was not validated"
fi

# An icon at each size the icon theme asks for, each drawn at that size.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/$datarootdir/icons/hicolor/${size}x$size/apps/$id.png"
    [ -f "$icon" ] || fail "no icon at hicolor/${size}x$size"
    [ "$(png_size "$icon")" = "${size}x$size" ] || fail "the ${size}x$size icon is $(png_size "$icon")"
    cmp -s "$source/resources/icons/gridelle-$size.png" "$icon" || fail "the ${size}x$size icon is not the drawn one"
done
# The old mistake: nothing for desktops below a games data folder, where no menu looks.
if [ "$datadir" != "$datarootdir" ]; then
    for where in applications metainfo icons man; do
        [ ! -e "$prefix/$datadir/$where" ] || fail "$datadir/$where exists: desktops do not look there"
    done
fi

# Man pages, compressed, as written; without a warning from groff or man.
for page in gridelle gridelle-crosswords; do
    installed="$prefix/$mandir/man6/$page.6.gz"
    [ -f "$installed" ] || fail "no $mandir/man6/$page.6.gz"
    gzip -dc "$installed" | cmp -s - "$source/packaging/man/$page.6" || fail "$page.6.gz is not packaging/man/$page.6"
    if command -v groff >/dev/null 2>&1; then
        silent "$page.6 (groff)" groff -man -z -ww -Tutf8 "$source/packaging/man/$page.6"
    fi
    if command -v man >/dev/null 2>&1; then
        silent "$page.6 (man)" env LC_ALL=C.UTF-8 MANWIDTH=80 sh -c 'man --warnings -E UTF-8 -l "$1" >/dev/null' sh "$installed"
    fi
done
# The tool's man page follows the tool: every command it lists and every long
# option of its help texts is in the page.
tool="$prefix/$bindir/gridelle-crosswords"
if [ -x "$tool" ]; then
    [ "$("$tool" --version)" = "gridelle-crosswords $version" ] ||
        fail "gridelle-crosswords --version does not say gridelle-crosswords $version"
    page="$source/packaging/man/gridelle-crosswords.6"
    commands=$("$tool" help | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && /^  [a-z]/ { print $1 }')
    [ -n "$commands" ] || fail "gridelle-crosswords help lists no commands"
    for command in $commands; do
        grep -Eq "^\.B[IR]? \"?$command( |\"|$)" "$page" || fail "gridelle-crosswords.6 does not describe $command"
        for option in $("$tool" help "$command" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
            grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" ||
                fail "gridelle-crosswords.6 does not name $option of $command"
        done
        # Each option of the command, short ones too, heads a tagged paragraph.
        for option in $("$tool" help "$command" | grep -oE -- '(^|[[ ])--?[a-z][a-z-]*' | tr -d '[ ' | sort -u); do
            escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
            grep -A1 -x '\.TP' "$page" | grep -Eq "^\.BI? $escaped( |$)" ||
                fail "gridelle-crosswords.6 gives $option of $command no paragraph of its own"
        done
    done
fi
doc="$prefix/$datarootdir/doc/gridelle"
[ -f "$doc/copyright" ] || fail "no $datarootdir/doc/gridelle/copyright"
grep -q '^License: Expat' "$doc/copyright" || fail "the copyright file does not name the licence"
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^gridelle ($version)" || fail "the changelog does not start at $version"

# The launcher answers --help and --version, refuses anything else, and then
# touches no play folder.
home="$tmp/home"
mkdir -p "$home"
run() {
    env -u XDG_DATA_HOME HOME="$home" GRIDELLE_LAUNCHER_DRY_RUN=1 "$@"
}
play="$home/.local/share/gridelle"
for asked in --version -v; do
    [ "$(run "$launcher" "$asked")" = "gridelle $version" ] || fail "gridelle $asked does not say gridelle $version"
done
for asked in --help -h; do
    run "$launcher" "$asked" | head -n 1 | grep -qx 'Usage: gridelle \[--help | --version\]' ||
        fail "gridelle $asked shows no usage"
done
status=0
run "$launcher" --level 3 >"$tmp/out.log" 2>"$tmp/err.log" || status=$?
[ "$status" = 2 ] || fail "gridelle with an unknown argument ends with $status, not 2"
[ ! -s "$tmp/out.log" ] && grep -q "try 'gridelle --help'" "$tmp/err.log" || fail "an unknown argument is not told on standard error"
[ ! -e "$play" ] || fail "the launcher made the play folder while it only answered"

# First start: a folder of the player's own, filled from the shipped data.
out=$(run "$launcher") || fail "the launcher's dry run failed"
[ "$out" = "gridelle: would run $game in $play" ] || fail "unexpected dry run: $out"
diff -r "$source/data" "$play" >/dev/null || fail "the first start did not seed $play from the data"
[ -z "$(find "$play" -name '*.part*')" ] || fail "seeding left partial copies behind"

# Later starts add what is missing and never replace what the player has.
mkdir -p "$play/Settings"
printf '"mine",833,120\r\n' >"$play/Settings/gd.rec"
printf '"12-31-2004","mine","x"\r\n' >"$play/Settings/gddb1.gdc"
printf 'keep me\n' >"$play/notes.txt"
rm "$play/Settings/gd10.ini"
run "$launcher" >/dev/null || fail "the second dry run failed"
[ "$(cat "$play/Settings/gd.rec")" = "$(printf '"mine",833,120\r\n')" ] || fail "the record table was replaced"
[ "$(cat "$play/Settings/gddb1.gdc")" = "$(printf '"12-31-2004","mine","x"\r\n')" ] || fail "the database was replaced"
[ "$(cat "$play/notes.txt")" = "keep me" ] || fail "a file of the player's was touched"
cmp -s "$source/data/Settings/gd10.ini" "$play/Settings/gd10.ini" || fail "a missing file was not restored"

# A relative XDG_DATA_HOME is not valid: the default folder, nothing below the working directory.
mkdir "$tmp/cwd"
out=$(cd "$tmp/cwd" && env HOME="$home" XDG_DATA_HOME=relative GRIDELLE_LAUNCHER_DRY_RUN=1 "$launcher") ||
    fail "the dry run with a relative XDG_DATA_HOME failed"
[ "$out" = "gridelle: would run $game in $play" ] || fail "a relative XDG_DATA_HOME was used: $out"
[ -z "$(ls -A "$tmp/cwd")" ] || fail "a relative XDG_DATA_HOME made a folder below the working directory"

# Without a display the launcher says why it cannot start, and makes nothing.
status=0
env -u DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/nodisplay" "$launcher" >"$tmp/out.log" 2>"$tmp/err.log" || status=$?
[ "$status" = 1 ] || fail "without a display the launcher ends with $status, not 1"
grep -q '^gridelle: Gridelle needs a graphical session (X11, or XWayland under Wayland)' "$tmp/err.log" ||
    fail "without a display the launcher does not say so: $(cat "$tmp/err.log")"
[ ! -e "$tmp/nodisplay" ] || fail "without a display the launcher made the play folder"

# XDG_DATA_HOME wins over HOME; a launcher reached through a link finds its tree.
ln -s "$launcher" "$tmp/gridelle-link"
out=$(env HOME="$home" XDG_DATA_HOME="$tmp/xdg" GRIDELLE_LAUNCHER_DRY_RUN=1 "$tmp/gridelle-link") ||
    fail "the dry run through a link failed"
[ "$out" = "gridelle: would run $game in $tmp/xdg/gridelle" ] || fail "unexpected dry run through a link: $out"
[ -d "$tmp/xdg/gridelle" ] || fail "XDG_DATA_HOME/gridelle was not made"

# The game itself, when it is built: it must start in the player's folder,
# keep running until it is stopped, and print nothing, also in a session
# without a runtime folder (ssh, su), where its lock goes to a folder of its own.
if [ -x "$game" ]; then
    runtime="$tmp/runtime"
    mkdir -m 700 "$runtime"
    mkdir "$tmp/tmpdir"
    for session in desktop ssh; do
        if [ "$session" = desktop ]; then
            set -- env -u XDG_DATA_HOME XDG_RUNTIME_DIR="$runtime"
            lock="$runtime/gridelle.lock"
        else
            set -- env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR TMPDIR="$tmp/tmpdir"
            lock="$tmp/tmpdir/gridelle-$(id -u)/gridelle.lock"
        fi
        "$@" HOME="$home" QT_QPA_PLATFORM=offscreen "$launcher" >"$tmp/game.log" 2>&1 &
        pid=$!
        sleep 2
        kill -0 "$pid" 2>/dev/null || { cat "$tmp/game.log" >&2; fail "the game ended at once ($session)"; }
        [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$game")" ] || fail "the launcher did not exec the game"
        [ "$(readlink -f "/proc/$pid/cwd")" = "$(readlink -f "$play")" ] || fail "the game does not run in $play"
        [ -f "$lock" ] || fail "no single-copy lock at $lock ($session)"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        pid=
        # The offscreen platform, which no player uses, says what it cannot do; that aside, not a word.
        if grep -v '^This plugin does not support ' "$tmp/game.log" >&2; then
            fail "the game printed on the terminal ($session)"
        fi
    done
else
    echo "check-install: no game binary built yet: the launcher's exec was not tried"
fi
echo "check-install: ok"
