#!/bin/sh
# Screenshots of the program's windows on a screen of the size given, under
# a real window manager (Openbox on a virtual X display), to look at what a
# user on a small screen sees: the whole screen is captured, title bars and
# all. Also starts and ends the program three times and says where the main
# window came back each time.
#   scripts/window-shots.sh 1024x600 OUTDIR
#   QT_SCALE_FACTOR=1.5 scripts/window-shots.sh 1366x768 OUTDIR   (at 150 %)
# Installs Xvfb, Openbox, xdotool and ImageMagick when missing.
set -eu
cd "$(dirname "$0")/.."
SIZE=${1:-1024x600}
OUT=${2:-build/window-shots/$SIZE}
./scripts/install-deps.sh xvfb openbox xdotool imagemagick
[ -x build/bin/harunire ] || ./scripts/build.sh harunire
mkdir -p "$OUT"

T=$(mktemp -d)
XVFB=""; WM=""; APP=""
trap 'kill $APP $WM $XVFB 2>/dev/null; rm -rf "$T"' EXIT
Xvfb -displayfd 3 -screen 0 "${SIZE}x24" -nolisten tcp 3>"$T/display" 2>/dev/null &
XVFB=$!
i=0
while [ ! -s "$T/display" ]; do i=$((i + 1)); [ $i -gt 50 ] && { echo "window-shots: Xvfb did not start" >&2; exit 1; }; sleep 0.1; done
export DISPLAY=":$(cat "$T/display")"
openbox >/dev/null 2>&1 &
WM=$!
sleep 1
export HOME="$T/home" XDG_CONFIG_HOME="$T/home/.config" XDG_DATA_HOME="$T/home/.local/share"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
cp data/sample.md4 "$T/sample.md4"

start() {
  build/bin/harunire "$T/sample.md4" 2>>"$T/app.log" &
  APP=$!
  main=$(xdotool search --sync --onlyvisible --pid "$APP" --name 'ハルニレ' | head -n 1)
  sleep 1
}
# The window of the program other than the main window, once it is shown.
other() {
  i=0
  while :; do
    win=$(xdotool search --onlyvisible --pid "$APP" --name . | grep -vx "$main" | tail -n 1 || true)
    [ -n "$win" ] && break
    i=$((i + 1)); [ $i -gt 100 ] && { echo "window-shots: $1 did not open: $(cat "$T/app.log")" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1
}
shoot() {
  import -window root "$OUT/$1.png"
  echo "window-shots: $OUT/$1.png ($(xdotool getwindowname "${2:-$main}"))"
}
# shot NAME KEYS...: keys pressed on the main window open a window; the
# screen is captured and the window closed with Escape.
shot() {
  name=$1; shift
  xdotool windowfocus --sync "$main" key --delay 200 "$@"
  other "$name"
  shoot "$name" "$win"
  xdotool windowfocus --sync "$win" key Escape
  while xdotool search --onlyvisible --pid "$APP" --name . | grep -qx "$win"; do sleep 0.1; done
}
frame() { xdotool getwindowgeometry "$main" | sed -n 's/.*Position: \([0-9,]*\).*/\1/p'; }

start
shoot main
shot options alt+t o
shot about alt+h a
shot print ctrl+p
shot online alt+f d
shot help F1
# The seven editors, from the menu データ入力(E).
shot shinsei alt+e s
shot jikou alt+e j
shot sekkei alt+e k
shot nintei alt+e h
shot bogo alt+e b
shot keitozu alt+e z
shot eme alt+e e
# The printer's properties: Enter on ﾌﾟﾛﾊﾟﾃｨ, the second in the focus chain.
xdotool windowfocus --sync "$main" key ctrl+p
other print
xdotool key --delay 150 Tab Return
props=$(xdotool search --sync --onlyvisible --pid "$APP" --name 'プリンタのプロパティ' | head -n 1)
sleep 1
shoot properties "$props"
xdotool windowfocus --sync "$props" key Escape
sleep 1
xdotool windowfocus --sync "$win" key Escape
sleep 1
# The preview: the print dialog, its first document ticked, then 印　刷.
xdotool windowfocus --sync "$main" key ctrl+p
other print
xdotool key --delay 150 Tab Tab space
# 印　刷 is the first button of the row at the bottom right (in pixels of
# the screen: scaled with the program).
eval "$(xdotool getwindowgeometry --shell "$win")"
scaled() { awk -v n="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", n * s }'; }
xdotool mousemove --window "$win" $((WIDTH - $(scaled 237))) $((HEIGHT - $(scaled 23))) click 1
sleep 2
view=$(xdotool search --onlyvisible --pid "$APP" --name . | grep -vx "$main" | tail -n 1 || true)
[ -n "$view" ] && shoot preview "$view"
kill $APP; wait $APP 2>/dev/null || true

# Moved, ended and started again: the same place every time.
start
xdotool windowmove "$main" 60 70
sleep 1
echo "window-shots: moved to $(frame)"
for n in 1 2 3; do
  xdotool windowfocus --sync "$main" key ctrl+q
  wait $APP 2>/dev/null || true
  start
  echo "window-shots: start $n at $(frame)"
done
shoot main-again
