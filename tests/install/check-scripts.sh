#!/bin/sh
# The set-up scripts where set-up cannot go on: deps.sh without sudo names
# the packages and the line that installs them, the README gives the same line
# as deps.sh --print, and play.sh without a display says so before it builds.
#   check-scripts.sh <source>
set -eu
source=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "check-scripts: $*" >&2
    exit 1
}

line=$(bash "$source/scripts/deps.sh" --print)
case "$line" in
    "apt-get install build-essential "*" lintian file debhelper") ;;
    *) fail "deps.sh --print says: $line" ;;
esac
grep -qxF "$line" "$source/README.md" || fail "the README does not give the line of deps.sh --print: $line"
play_line=$(bash "$source/scripts/deps.sh" --print --play)
[ "$play_line" = "${line%% libgtest-dev*}" ] || fail "deps.sh --print --play is not the first part of the whole line: $play_line"

# A normal user on a machine without sudo, where every package is missing:
# a PATH with nothing but grep and stand-ins for id and dpkg-query, so that
# no apt-get or sudo can be reached whatever happens.
mkdir "$tmp/bin"
ln -s "$(command -v grep)" "$tmp/bin/grep"
printf '#!/bin/sh\necho 1000\n' >"$tmp/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
chmod 755 "$tmp/bin/id" "$tmp/bin/dpkg-query"
bash=$(command -v bash)
status=0
env PATH="$tmp/bin" "$bash" "$source/scripts/deps.sh" --play >"$tmp/out.log" 2>"$tmp/err.log" || status=$?
[ "$status" = 1 ] || { cat "$tmp/err.log" >&2; fail "deps.sh without sudo ends with $status, not 1"; }
grep -q "sudo is not installed" "$tmp/err.log" || fail "deps.sh without sudo does not say so: $(cat "$tmp/err.log")"
grep -qxF "  $play_line" "$tmp/err.log" || fail "deps.sh without sudo does not give the apt-get line: $(cat "$tmp/err.log")"

# play.sh without a display: the word, status 1, and no build folder.
mkdir "$tmp/src"
cp -r "$source/scripts" "$tmp/src/scripts"
status=0
env -u DISPLAY -u QT_QPA_PLATFORM bash "$tmp/src/scripts/play.sh" >"$tmp/out.log" 2>"$tmp/err.log" || status=$?
[ "$status" = 1 ] || fail "play.sh without a display ends with $status, not 1"
grep -q '^gridelle: Gridelle needs a graphical session (X11, or XWayland under Wayland)' "$tmp/err.log" ||
    fail "play.sh without a display does not say so: $(cat "$tmp/err.log")"
[ ! -e "$tmp/src/build-play" ] || fail "play.sh without a display went on to build"
echo "check-scripts: ok"
