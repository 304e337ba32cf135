#!/bin/sh
# Installs what is missing, builds the program and harunire-cli (not the
# tests) and starts the program. Without a display it renders the sample
# station to a PDF instead and says where it is.
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh programs
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec ./build/bin/harunire
fi
out="$(pwd)/build/sample.pdf"
./build/bin/harunire-cli pdf ./build/bin/sample.md4 "$out"
echo "表示装置がないため、見本局の全書類を PDF に出力しました: $out"
echo "(No display: rendered the sample station's 50 documents to $out)"
