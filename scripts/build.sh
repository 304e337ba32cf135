#!/bin/sh
# Configures and builds into build/ (Release with debug info): the targets
# named, or everything with the tests. Uses ccache when it is installed.
# HARUNIRE_WERROR=ON makes warnings errors (the test command sets it); left
# unset, the build folder keeps what it was configured with, so that
# switching between the run and the test command rebuilds nothing.
#   scripts/build.sh            everything, tests included
#   scripts/build.sh programs   the program, harunire-cli, data and manual pages
set -e
cd "$(dirname "$0")/.."
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
werror=""
[ -n "${HARUNIRE_WERROR:-}" ] && werror="-DHARUNIRE_WERROR=$HARUNIRE_WERROR"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $werror $launcher >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
