#!/bin/sh
# harunire-cli check: tab-separated findings, exit status 0 with nothing to
# report, 1 with findings, 2 for bad input.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
SAMPLE="$HARUNIRE_DATA/sample.md4"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The sample station's application has nothing to report on a day before
# the dated changes.
"$CLI" check "$SAMPLE" --docs 1,2,8 --date 2023-09-24 > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 0 ] || fail "sample, documents 1,2,8: exit status $rc: $(cat "$T/out")"
[ -s "$T/out" ] && fail "sample, documents 1,2,8: output $(cat "$T/out")"

# Today the station matters sheet is of the old edition, and a reply envelope
# for a paper licence comes back empty.
"$CLI" check "$SAMPLE" --docs 8,48 --date 2026-12-13 --reply-category "アマチュア局 免許状在中" \
  > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 1 ] || fail "today: exit status $rc"
grep -q "^8	事項書	様式	この事項書は2023年9月25日より前の様式です。" "$T/out" || fail "no edition: $(cat "$T/out")"
grep -q "^48	.*	在中(返信)	" "$T/out" || fail "no reply category: $(cat "$T/out")"
# Without a category the envelope takes the one of the day: only the postage
# note is left, which does not count as a finding.
"$CLI" check "$SAMPLE" --docs 48 --date 2026-12-13 > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 0 ] || fail "reply envelope of the day: exit status $rc: $(cat "$T/out")"
grep -q "^48	.*	切手	（参考）返信用封筒には110円の切手を貼ります" "$T/out" || fail "no postage: $(cat "$T/out")"

# An empty station: findings, four tab-separated columns, status 1.
: > "$T/station.md4"
"$CLI" check "$T/station.md4" --docs 0,25 > "$T/out" 2>/dev/null
rc=$?
[ $rc -eq 1 ] || fail "empty station: exit status $rc"
awk -F '\t' 'NF != 4 { exit 1 }' "$T/out" || fail "not four columns: $(cat "$T/out")"
grep -q "^0	免許（開局）申請書	氏名	" "$T/out" || fail "no missing name: $(cat "$T/out")"
grep -q "^25	" "$T/out" || fail "no TSS finding: $(cat "$T/out")"

# Bad input: exit status 2.
for args in "check $T/station.md4 --docs 50" "check $T/missing.md4" "check $T/station.md4 --bogus"; do
  "$CLI" $args >/dev/null 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit status $rc"
done
echo ok
