#!/bin/sh
# Takes the screenshots that software centres show (dist/screenshots, named
# in dist/harunire.metainfo.xml.in) from the program itself under a virtual
# X display: the sample station open, each editor opened from the main
# window's input menu as a user would, captured, and closed again.
# Installs Xvfb, xdotool and ImageMagick when missing. Review the images and
# commit them after a change of the windows.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh xvfb xdotool imagemagick
./scripts/build.sh programs

T=$(mktemp -d)
XVFB=""; APP=""
trap 'kill $APP $XVFB 2>/dev/null; rm -rf "$T"' EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$T/display" 2>/dev/null &
XVFB=$!
i=0
while [ ! -s "$T/display" ]; do i=$((i + 1)); [ $i -gt 50 ] && { echo "screenshots: Xvfb did not start" >&2; exit 1; }; sleep 0.1; done
export DISPLAY=":$(cat "$T/display")"
# A user of its own: shipped settings, no recent files.
export HOME="$T/home" XDG_CONFIG_HOME="$T/home/.config" XDG_DATA_HOME="$T/home/.local/share"
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
cp data/sample.md4 "$T/sample.md4"
build/bin/harunire "$T/sample.md4" 2>"$T/app.log" &
APP=$!
main=$(xdotool search --sync --onlyvisible --pid "$APP" --name 'ハルニレ' | head -n 1)
sleep 1

# shot NAME KEY [X Y]: the input menu (Alt+E) and the item's access key
# open an editor (a click at X,Y in it chooses a tab); it is captured whole
# and closed with Escape.
shot() {
  xdotool windowfocus --sync "$main" key --delay 200 alt+e "$2"
  i=0
  while :; do
    win=$(xdotool search --onlyvisible --pid "$APP" --name . | grep -vx "$main" | tail -n 1 || true)
    [ -n "$win" ] && break
    i=$((i + 1)); [ $i -gt 100 ] && { echo "screenshots: $1 did not open: $(cat "$T/app.log")" >&2; exit 1; }
    sleep 0.1
  done
  sleep 1  # drawn
  if [ $# -eq 4 ]; then
    xdotool mousemove --window "$win" "$3" "$4" click 1 mousemove 0 0
    sleep 1
  fi
  import -window "$win" "dist/screenshots/$1.png"
  echo "screenshots: dist/screenshots/$1.png ($(xdotool getwindowname "$win"))"
  xdotool windowfocus --sync "$win" key Escape
  while xdotool search --onlyvisible --pid "$APP" --name . | grep -qx "$win"; do sleep 0.1; done
}
mkdir -p dist/screenshots
shot station-matters j
shot application s
shot protection b 930 22
