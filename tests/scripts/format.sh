#!/bin/sh
# Every C++ file of the project is laid out as .clang-format says. To mend:
#   clang-format -i $(git ls-files '*.cpp' '*.h')
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
command -v clang-format >/dev/null || { echo "FAIL: clang-format missing (scripts/install-deps.sh installs it)"; exit 1; }
cd "$ROOT"
files=$(find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
bad=0
for f in $files; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || { echo "not formatted: $f"; bad=1; }
done
[ $bad -eq 0 ] && echo "ok: every C++ file formatted"
exit $bad
