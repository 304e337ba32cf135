#!/bin/sh
# harunire-cli eapp and attachments: the electronic application's values of
# the full station against their golden file; its attachments as one PDF each,
# named for what they are and under the size limit; none for an empty station.
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
CLI="$HARUNIRE_BIN/harunire-cli"
. "$ROOT/tests/golden/render.sh"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

golden_eapp > "$T/eapp.tsv" 2>"$T/err" || fail "eapp: $(cat "$T/err")"
[ -s "$T/err" ] && fail "eapp wrote to stderr: $(cat "$T/err")"
diff -u --label "$GOLDEN_EAPP" --label "eapp now" "$ROOT/$GOLDEN_EAPP" "$T/eapp.tsv" ||
  fail "eapp differs from $GOLDEN_EAPP (scripts/update-golden.sh after a deliberate change)"
awk -F '\t' 'NF != 4 { exit 1 }' "$T/eapp.tsv" || fail "eapp lines are not four columns"

# The attachments of the full station.
"$CLI" attachments "$ROOT/tests/data/full.md4" "$T/out" --date 2026-12-13 --data-dir "$ROOT/data" \
  > "$T/lines" 2>"$T/err" || fail "attachments: exit status $?: $(cat "$T/err")"
# Each diagram named by the transmitter its title prints; related files together.
expected="JA0YHK_送信機系統図_第1送信機.pdf
JA0YHK_送信機系統図_第2送信機.pdf
JA0YHK_送信機系統図_第4送信機.pdf
JA0YHK_送信機系統図_第6送信機.pdf
JA0YHK_送信機系統図_第1・第2・第4・第6送信機.pdf
JA0YHK_付属装置系統図.pdf
JA0YHK_付属装置諸元.pdf
JA0YHK_電波防護指針計算書.pdf
JA0YHK_月面反射通信計算書.pdf
JA0YHK_無線局設備共用同意書.pdf"
[ "$(cut -f1 "$T/lines")" = "$expected" ] || fail "attachment lines: $(cat "$T/lines")"
[ "$(cd "$T/out" && ls | sort)" = "$(echo "$expected" | sort)" ] || fail "files: $(ls "$T/out")"
awk -F '\t' 'NF != 3 || $3 == "" { exit 1 }' "$T/lines" || fail "a line without its purpose"
for f in "$T"/out/*.pdf; do
  [ "$(head -c 5 "$f")" = "%PDF-" ] || fail "not a PDF: $f"
  [ "$(wc -c < "$f")" -lt 5000000 ] || fail "over 5 MB: $f"
done
if command -v pdfinfo >/dev/null; then
  [ "$(pdfinfo "$T/out/JA0YHK_電波防護指針計算書.pdf" | awk '/^Pages:/ {print $2}')" = 3 ] ||
    fail "the protection calculation is not its cover, sheet and drawing"
  if command -v pdftotext >/dev/null; then
    pdftotext -f 3 -l 3 "$T/out/JA0YHK_電波防護指針計算書.pdf" - | tr -d ' \n' > "$T/drawing"
    grep -q "電波の強度の説明図" "$T/drawing" && grep -q "基準値になる距離" "$T/drawing" ||
      fail "page 3 of the protection calculation is not the drawing: $(head -c 300 "$T/drawing")"
  fi
fi

# A limit smaller than the files (from a rules file of its own): the files
# are written, the lines say so, and the command names them and exits 2.
mkdir "$T/small"
cp "$ROOT"/data/*.dat "$T/small/"
printf "OnlineAttachmentLimitMB  2016-01-01  0.015\r\n" >"$T/small/Rules.dat.add"
grep -v '^OnlineAttachmentLimitMB' "$T/small/Rules.dat" | cat - "$T/small/Rules.dat.add" >"$T/small/r" &&
  mv "$T/small/r" "$T/small/Rules.dat"
"$CLI" attachments "$ROOT/tests/data/full.md4" "$T/big" --date 2026-12-13 --data-dir "$T/small" \
  > "$T/lines" 2>"$T/err"
rc=$?
[ $rc -eq 2 ] || fail "over the limit: exit status $rc"
grep -q "電子申請の上限を超えるファイルがあります: .*JA0YHK_月面反射通信計算書.pdf" "$T/err" ||
  fail "over the limit not named: $(cat "$T/err")"
grep "JA0YHK_付属装置系統図.pdf" "$T/lines" | grep -qv "超えています" || fail "a small file called large"
grep "JA0YHK_月面反射通信計算書.pdf" "$T/lines" | grep -q "0.015MBを超えています" ||
  fail "the large file's line: $(cat "$T/lines")"

# An empty station has nothing to attach: no file, a word on stderr, exit 0.
: > "$T/empty.md4"
"$CLI" attachments "$T/empty.md4" "$T/none" --data-dir "$ROOT/data" > "$T/lines" 2>"$T/err" ||
  fail "attachments of an empty station: exit status $?"
[ -s "$T/lines" ] && fail "lines for an empty station: $(cat "$T/lines")"
[ -e "$T/none" ] && fail "a folder made for nothing"
grep -q "添付ファイルにするデータがありません" "$T/err" || fail "no word on stderr: $(cat "$T/err")"

# Bad input: exit status 2.
for args in "eapp $T/missing.md4" "eapp" "attachments $T/empty.md4" \
            "attachments $ROOT/tests/data/full.md4 $T/empty.md4/sub"; do
  "$CLI" $args >/dev/null 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit status $rc"
done
echo ok
