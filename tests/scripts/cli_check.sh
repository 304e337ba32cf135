#!/bin/sh
# harunire-cli check: tab-separated findings, exit status 0 with nothing to
# report, 1 with findings, 2 for bad input.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
SAMPLE="$HARUNIRE_DATA/sample.md4"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The sample station's application has nothing to report.
"$CLI" check "$SAMPLE" --docs 0,2,8 > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 0 ] || fail "sample, documents 0,2,8: exit status $rc: $(cat "$T/out")"
[ -s "$T/out" ] && fail "sample, documents 0,2,8: output $(cat "$T/out")"

# An empty station: findings, four tab-separated columns, status 1.
: > "$T/station.md4"
"$CLI" check "$T/station.md4" --docs 0,25 > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 1 ] || fail "empty station: exit status $rc"
awk -F '\t' 'NF != 4 { exit 1 }' "$T/out" || fail "not four columns: $(cat "$T/out")"
grep -q "^0	免許（開局）申請書	氏名	" "$T/out" || fail "no missing name: $(cat "$T/out")"
grep -q "^25	" "$T/out" || fail "no TSS finding: $(cat "$T/out")"

# Bad input: exit status 2.
for args in "check $T/station.md4 --docs 49" "check $T/missing.md4" "check $T/station.md4 --bogus"; do
  "$CLI" $args >/dev/null 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit status $rc"
done
echo ok
