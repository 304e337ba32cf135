#!/bin/sh
# Every document of every golden station draws exactly what its golden ops
# file in tests/golden holds. After a deliberate layout change, redraw them
# with scripts/update-golden.sh and review the diff.
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CLI="$HARUNIRE_BIN/harunire-cli"
[ -x "$CLI" ] || { echo "FAIL: $CLI missing" >&2; exit 1; }
command -v diff >/dev/null || { echo "FAIL: diff is not installed" >&2; exit 1; }
. "$ROOT/tests/golden/render.sh"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fails=0
for station in $GOLDEN_STATIONS; do
  name=$(golden_name "$station")
  mkdir -p "$T/$name"
  for n in $GOLDEN_DOCS; do
    file=$(golden_file "$n")
    golden="tests/golden/$name/$file"
    if ! golden_render "$station" "$n" "$T/$name/$file"; then
      fails=$((fails + 1))
      continue
    fi
    if [ ! -f "$ROOT/$golden" ]; then
      echo "FAIL: $station document $n: $golden is missing (scripts/update-golden.sh)"
      fails=$((fails + 1))
    elif ! (cd "$T" && diff -u --label "$golden" --label "$station document $n, drawn now" \
              "$ROOT/$golden" "$name/$file"); then
      echo "FAIL: $station document $n differs from $golden (lines above)"
      fails=$((fails + 1))
    fi
  done
done
if [ $fails -ne 0 ]; then
  echo "$fails documents differ; after a deliberate layout change run scripts/update-golden.sh"
  exit 1
fi
echo "ok: every document of $GOLDEN_STATIONS matches tests/golden"
