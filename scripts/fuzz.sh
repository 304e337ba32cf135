#!/bin/sh
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs them.
#   scripts/fuzz.sh [SECONDS] [HARNESS...]   fuzzes each harness for SECONDS (default 60),
#                                            starting from its seeds in fuzz/corpus/<name>/
#   scripts/fuzz.sh replay [HARNESS...]      runs each harness once on every seed of
#                                            fuzz/corpus/<name>/ (deterministic: the test command)
# Inputs that found new paths go to build-fuzz/corpus/<name>/, an input that
# failed to build-fuzz/crashes/<name>-*. Exits 1 when a harness failed.
set -e
cd "$(dirname "$0")/.."
mode=${1:-60}
[ $# -gt 0 ] && shift
harnesses=${*:-"station_read station_roundtrip legacy_read settings_read destinations_read rules_read
sample_devices reference_tables calculators document_draw"}

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DHARUNIRE_FUZZ=ON -DHARUNIRE_TESTS=OFF $launcher >/dev/null
targets=""
for h in $harnesses; do targets="$targets fuzz_$h"; done
cmake --build build-fuzz -j"$(nproc)" --target $targets

export QT_QPA_PLATFORM=offscreen HARUNIRE_DATA="$PWD/data"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt keeps fonts and caches for the life of the process.
export ASAN_OPTIONS=detect_leaks=0
mkdir -p build-fuzz/crashes
failed=""
for h in $harnesses; do
  log="build-fuzz/$h.log"
  if [ "$mode" = replay ]; then
    # Files as arguments: each is run once, nothing is mutated.
    if build-fuzz/bin/fuzz_"$h" -timeout=20 -rss_limit_mb=4096 fuzz/corpus/"$h"/* >"$log" 2>&1; then
      echo "fuzz $h: $(ls fuzz/corpus/"$h" | wc -l) seeds replayed, clean"
      continue
    fi
  else
    mkdir -p "build-fuzz/corpus/$h"
    if build-fuzz/bin/fuzz_"$h" -max_total_time="$mode" -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/crashes/$h-" "build-fuzz/corpus/$h" "fuzz/corpus/$h" >"$log" 2>&1; then
      echo "fuzz $h: ${mode}s, $(grep -o 'Done [0-9]* runs' "$log" | tail -1 | tr -dc 0-9) runs, clean"
      continue
    fi
  fi
  echo "fuzz $h: FAILED (log: $log)"
  grep -E "ERROR|runtime error|SUMMARY|Test unit written|Running: " "$log" | head -5
  failed="$failed $h"
done
[ -z "$failed" ] || { echo "failed:$failed"; exit 1; }
