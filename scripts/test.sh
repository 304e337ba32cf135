#!/bin/sh
# Installs what is missing, builds and runs every test (with a real CUPS
# spooler and a PDF printer for the printing tests), then a smoke run of
# every fuzz harness (a few seconds each, see scripts/fuzz.sh).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/cups-setup.sh
HARUNIRE_WERROR=ON ./scripts/build.sh
# The GUI-free layers once more under the address and undefined-behaviour
# sanitizers, then a short run of every fuzzer.
./scripts/sanitize.sh
./scripts/fuzz.sh 8
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 300
