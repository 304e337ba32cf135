# Sourced by scripts/update-golden.sh and tests/scripts/golden.sh: the golden
# stations and how one station's documents are drawn into ops files.
# Needs ROOT (the source tree) and CLI (harunire-cli) set by the caller.

# The golden stations, relative to the source tree; each gets the folder
# tests/golden/<file name without .md4>.
GOLDEN_STATIONS="tests/data/sample.md4 tests/data/full.md4"

# Fixed inputs, so the output depends on nothing but the code and the station.
GOLDEN_DATE=2024-04-01
GOLDEN_DOCS=$(seq 0 49)
# The envelopes (43 to 48) also print the print dialog's envelope values.
GOLDEN_ENVELOPE_OPTIONS="--high-power --registered-mail"

golden_name() { basename "$1" .md4; }

# The ops file of one document: its catalog number, e.g. 08.ops.
golden_file() {
  printf '%02d.ops' "$1"
}

# golden_render STATION DOC OUT: the ops of one document into OUT; prints a
# reason on stderr and returns 1 when the tool fails or the document draws
# nothing but its page.
golden_render() {
  if [ "$2" -ge 43 ] && [ "$2" -le 48 ]; then
    "$CLI" ops "$ROOT/$1" --doc "$2" --divisor 1 --date "$GOLDEN_DATE" --data-dir "$ROOT/data" \
      $GOLDEN_ENVELOPE_OPTIONS --dispatch-category "アマチュア局 開局申請書在中" \
      --reply-category "アマチュア局 免許状在中" > "$3" 2>"$3.err"
  else
    "$CLI" ops "$ROOT/$1" --doc "$2" --divisor 1 --date "$GOLDEN_DATE" --data-dir "$ROOT/data" \
      > "$3" 2>"$3.err"
  fi
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL: $1 document $2: harunire-cli ops exit status $rc: $(cat "$3.err")" >&2
    rm -f "$3.err"
    return 1
  fi
  rm -f "$3.err"
  if [ "$(wc -l < "$3")" -lt 2 ]; then
    echo "FAIL: $1 document $2 draws nothing" >&2
    return 1
  fi
  return 0
}

# The values of the electronic application (harunire-cli eapp) of the full
# station, on a fixed date: tests/golden/eapp-full.tsv.
GOLDEN_EAPP=tests/golden/eapp-full.tsv
GOLDEN_EAPP_DATE=2026-12-13
golden_eapp() {
  "$CLI" eapp "$ROOT/tests/data/full.md4" --date "$GOLDEN_EAPP_DATE" --data-dir "$ROOT/data"
}
