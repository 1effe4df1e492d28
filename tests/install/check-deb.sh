#!/bin/sh
# Makes the Debian package of the build with cpack, away from the build, and
# checks what a packager would: where the files go, the runtime dependencies,
# stripped binaries, no maintainer script that could touch a player's play
# folder, and lintian's verdict (no error and no warning) when it is installed.
# Given a package already made, it checks that one and leaves lintian to the caller.
#   check-deb.sh <build> <bindir> <datadir> [<package.deb>]
set -eu
build=$1
bindir=$2
datadir=$3
given=${4-}
id=io.github.gridelle.Gridelle
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "check-deb: $*" >&2
    exit 1
}

if [ -n "$given" ]; then
    deb=$given
else
    (cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
        { cat "$tmp/cpack.log" >&2; fail "cpack -G DEB failed"; }
    set -- "$tmp"/out/gridelle_*.deb
    [ -f "$1" ] || fail "cpack made no gridelle_*.deb"
    deb=$1
fi

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = gridelle ] || fail "the package is not called gridelle"
section=misc
[ "$bindir" = games ] && section=games
[ "$(field Section)" = "$section" ] || fail "the package is in section $(field Section), not $section"
depends=$(field Depends)
for needed in qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$tmp/files"
for path in /usr/$bindir/gridelle /usr/$bindir/gridelle-crosswords /usr/libexec/gridelle/gridelle \
            /usr/$datadir/gridelle/data/Settings/gddb1.gdc \
            /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/man/man6/gridelle.6.gz \
            /usr/share/man/man6/gridelle-crosswords.6.gz /usr/share/doc/gridelle/copyright \
            /usr/share/doc/gridelle/changelog.gz; do
    grep -qxF "$path" "$tmp/files" || fail "the package lacks $path"
done
! grep -v '^/usr/' "$tmp/files" | grep -v '^/$' | grep -q . || fail "the package puts files outside /usr"

# Nothing runs on install or removal, so a purge cannot reach any home folder.
dpkg-deb -e "$deb" "$tmp/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$tmp/control/$script" ] || fail "the package has a $script script"
done

dpkg-deb -x "$deb" "$tmp/root"
for binary in usr/libexec/gridelle/gridelle usr/$bindir/gridelle-crosswords; do
    ! readelf -S "$tmp/root/$binary" | grep -Eq '\.(symtab|debug_info|comment)' || fail "$binary is not stripped"
done

if [ -n "$given" ]; then
    :
elif command -v lintian >/dev/null 2>&1; then
    lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>/dev/null || true
    if grep -E '^[EW]: ' "$tmp/lintian.log" >&2; then
        fail "lintian reports errors or warnings"
    fi
else
    echo "check-deb: lintian is not installed: the package was not linted"
fi
echo "check-deb: ok ($(basename "$deb"))"
