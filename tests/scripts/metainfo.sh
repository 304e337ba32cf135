#!/bin/sh
# The AppStream metadata as built: the distribution's validator accepts it;
# its newest release is the program's version; the desktop entry it names
# is the one installed; every screenshot it shows is a PNG image kept in
# dist/screenshots.
set -u
BUILD=$(dirname "$HARUNIRE_BIN")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v appstreamcli >/dev/null || fail "appstreamcli missing (scripts/install-deps.sh installs it)"
set -- "$BUILD"/dist/*.metainfo.xml
[ $# -eq 1 ] && [ -f "$1" ] || fail "one metainfo file expected in $BUILD/dist: $*"
M=$1
out=$(appstreamcli validate --no-net --pedantic "$M" 2>&1) || fail "appstreamcli validate: $out"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$M")
[ "$(basename "$M")" = "$id.metainfo.xml" ] || fail "file $(basename "$M") for the id $id"

version=$("$HARUNIRE_BIN/harunire" --version | sed 's/.* //')
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$M" | head -n 1)
[ "$release" = "$version" ] || fail "newest release $release, program $version"

desktop=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$M")
[ -f "$ROOT/dist/$desktop" ] || fail "launchable $desktop is not dist/$desktop"

images=$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$M")
[ -n "$images" ] || fail "no screenshots"
for url in $images; do
  f="$ROOT/dist/screenshots/$(basename "$url")"
  [ -f "$f" ] || fail "screenshot $url is not in dist/screenshots"
  [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$f is not a PNG image"
done
echo "ok: AppStream metadata valid, $(echo "$images" | wc -l) screenshots"
