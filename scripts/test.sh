#!/bin/sh
# Installs what is missing, builds and runs every test (with a real CUPS
# spooler and a PDF printer for the printing tests), every test once more
# under the sanitizers, and every fuzz harness over its seed corpus (each
# seed once: the same result on every run; scripts/fuzz.sh SECONDS fuzzes).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/cups-setup.sh
HARUNIRE_WERROR=ON ./scripts/build.sh
# The libraries, the windows and their tests once more under the address and
# undefined-behaviour sanitizers, then every fuzzer on its seeds.
./scripts/sanitize.sh
./scripts/fuzz.sh replay
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 300
