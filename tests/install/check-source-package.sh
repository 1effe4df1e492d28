#!/bin/sh
# Builds the Debian source package and its binary packages from a clean copy
# of the tree, as a packager would (dpkg-buildpackage -us -uc), checks the
# binary package as check-deb.sh does (stripped, .comment too), that its
# -dbgsym package came along, that the binaries call fortified functions,
# and that lintian --pedantic finds no error and no warning in the .changes
# (source and binaries).
#   check-source-package.sh <source> <version>
set -eu
source=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "check-source-package: $*" >&2
    exit 1
}

# A clean checkout: what git tracks (and new files it does not ignore), or,
# outside a repository, the tree without its build folders.
mkdir "$tmp/gridelle"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -co --exclude-standard -z | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
        tar -C "$tmp/gridelle" -xf -
else
    tar -C "$source" --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - . | tar -C "$tmp/gridelle" -xf -
fi
[ -f "$tmp/gridelle/debian/control" ] || fail "the copy of the tree has no debian/control"

(cd "$tmp/gridelle" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$tmp/build.log" 2>&1 ||
    { tail -n 60 "$tmp/build.log" >&2; fail "dpkg-buildpackage -us -uc failed"; }

arch=$(dpkg --print-architecture)
deb="$tmp/gridelle_${version}_$arch.deb"
[ -f "$deb" ] || fail "no gridelle_${version}_$arch.deb"
set -- "$tmp"/gridelle-dbgsym_"${version}"_"$arch".*deb
[ -f "$1" ] || fail "no gridelle-dbgsym package"
changes="$tmp/gridelle_${version}_$arch.changes"
[ -f "$changes" ] || fail "no gridelle_${version}_$arch.changes"
[ -f "$tmp/gridelle_$version.dsc" ] || fail "no gridelle_$version.dsc"

# The binary package holds what the CMake install does, in the games layout.
sh "$here/check-deb.sh" "" games share/games "$deb" || fail "the binary package fails check-deb"

dpkg-deb -x "$deb" "$tmp/root"
for binary in usr/libexec/gridelle/gridelle usr/games/gridelle-crosswords; do
    # __open_2 or a __*_chk function: only a fortified build calls them.
    readelf --dyn-syms -W "$tmp/root/$binary" | grep -Eq ' __[a-z0-9_]+_(chk|2)(@|$)' ||
        fail "$binary calls no fortified function: _FORTIFY_SOURCE is not in effect"
done

lintian --pedantic --tag-display-limit 0 "$changes" >"$tmp/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$tmp/lintian.log" >&2; then
    fail "lintian reports errors or warnings"
fi
echo "check-source-package: ok ($(basename "$changes"))"
