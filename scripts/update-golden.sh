#!/bin/sh
# Redraws the golden ops files (tests/golden/<station>/NN.ops) after a
# deliberate layout change; review the result with `git diff tests/golden`.
# Usage: scripts/update-golden.sh [build folder, default build]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
CLI="$BUILD/bin/harunire-cli"
[ -x "$CLI" ] || { echo "update-golden: $CLI missing (build first: scripts/build.sh)" >&2; exit 1; }
. "$ROOT/tests/golden/render.sh"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
# Everything is drawn first: a document that fails leaves the goldens as they were.
golden_eapp > "$T/eapp.tsv" || { echo "update-golden: harunire-cli eapp failed" >&2; exit 1; }
for station in $GOLDEN_STATIONS; do
  name=$(golden_name "$station")
  mkdir -p "$T/$name"
  for n in $GOLDEN_DOCS; do
    golden_render "$station" "$n" "$T/$name/$(golden_file "$n")"
  done
done
# Folders of stations no longer in the list go away.
for dir in "$ROOT"/tests/golden/*/; do
  [ -d "$dir" ] || continue
  name=$(basename "$dir")
  [ -d "$T/$name" ] || rm -rf "$dir"
done
for station in $GOLDEN_STATIONS; do
  name=$(golden_name "$station")
  rm -rf "$ROOT/tests/golden/$name"
  cp -r "$T/$name" "$ROOT/tests/golden/$name"
done
cp "$T/eapp.tsv" "$ROOT/$GOLDEN_EAPP"
echo "update-golden: tests/golden redrawn for $GOLDEN_STATIONS and $GOLDEN_EAPP"
