#!/bin/sh
# Configures and builds into build/ (Release with debug info). Uses ccache
# when it is installed. HARUNIRE_WERROR=ON makes warnings errors (the test
# command sets it).
set -e
cd "$(dirname "$0")/.."
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARUNIRE_WERROR="${HARUNIRE_WERROR:-OFF}" $launcher >/dev/null
cmake --build build -j"$(nproc)"
