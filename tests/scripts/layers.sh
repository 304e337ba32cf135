#!/bin/sh
# Every #include of the program's own headers points down the layers:
# station data → calculations → page surface and catalog → documents →
# output → shared widgets → windows, with the command line beside the last
# two. A file that reaches up a layer (or across between the windows and
# the command line) fails here, before review.
set -e
src="$(dirname "$0")/../../src"
rank() {
  case "$1" in
    station-data) echo 0 ;; calc) echo 1 ;; print) echo 2 ;; documents) echo 3 ;;
    output) echo 4 ;; widgets) echo 5 ;; shell|editors|print-ui) echo 6 ;;
    cli) echo 7 ;; app) echo 8 ;;
    *) echo 99 ;;
  esac
}
bad=0
for f in $(cd "$src" && find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##'); do
  from=${f%%/*}
  rf=$(rank "$from")
  for inc in $(sed -n 's/^#include "\([a-z-]*\)\/.*"/\1/p' "$src/$f" | sort -u); do
    ri=$(rank "$inc")
    ok=1
    if [ "$ri" -gt "$rf" ]; then ok=0; fi
    # The command line tool is GUI-free: it never includes a widget or window.
    if [ "$from" = cli ] && [ "$ri" -ge 5 ] && [ "$ri" -le 6 ]; then ok=0; fi
    if [ "$ri" -eq 99 ]; then ok=0; fi
    if [ $ok -eq 0 ]; then echo "layers: src/$f includes $inc/"; bad=1; fi
  done
done
[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad
