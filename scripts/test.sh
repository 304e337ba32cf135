#!/bin/sh
# Installs what is missing, builds and runs every test (with a real CUPS
# spooler and a PDF printer for the printing tests).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/cups-setup.sh
HARUNIRE_WERROR=ON ./scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 300
cd ..
# The GUI-free layers once more under the address and undefined-behaviour sanitizers.
./scripts/sanitize.sh
