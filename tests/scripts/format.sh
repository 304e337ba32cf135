#!/bin/sh
# Every C++ file of the project is laid out as .clang-format says, checked
# by one run of clang-format over all files. The layout is that of
# clang-format 14 (Debian 12's); other major versions break some lines
# differently, so with another version the differences are listed but not
# counted. To mend:
#   clang-format -i $(git ls-files '*.cpp' '*.h')
set -u
PINNED=14
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
fmt=""
for c in clang-format-$PINNED clang-format; do
  command -v "$c" >/dev/null && { fmt=$c; break; }
done
[ -n "$fmt" ] || { echo "FAIL: clang-format missing (scripts/install-deps.sh installs it)"; exit 1; }
version=$("$fmt" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
files=$(find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
# shellcheck disable=SC2086
report=$("$fmt" --dry-run --Werror $files 2>&1)
rc=$?
bad=$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ $rc -eq 0 ]; then
  echo "ok: $(echo "$files" | wc -l) C++ files formatted (clang-format $version)"
  exit 0
fi
[ -n "$bad" ] || { echo "FAIL: $fmt: $report"; exit 1; }
for f in $bad; do echo "not formatted: $f"; done
if [ "$version" != "$PINNED" ]; then
  echo "note: clang-format $version is not the pinned $PINNED; its differences are not counted"
  exit 0
fi
exit 1
