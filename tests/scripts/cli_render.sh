#!/bin/sh
# harunire-cli pdf and ops: the page object, the paper of each PDF page, and
# exit status 2 with one line on stderr for bad input.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
: > "$T/station.md4"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in python3 pdfinfo; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# ops: a page object of the catalog paper first (twips, grid units), then
# one object per drawing call.
first=$("$CLI" ops "$T/station.md4" --doc 45 2>/dev/null | head -n 1)
echo "$first" | grep -Eq '^\{"op":"page","doc":45,"width":1332[23](\.[0-9]+)?,"height":680[23](\.[0-9]+)?,"col":[0-9.]+,"row":[0-9.]+\}$' ||
  fail "page object of an envelope: $first"
"$CLI" ops "$T/station.md4" --doc 8 --divisor 3 > "$T/ops.jsonl" 2>/dev/null || fail "ops --doc 8"
python3 - "$T/ops.jsonl" <<'PY' || fail "ops output is not JSON Lines"
import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
objs = [json.loads(l) for l in lines]
assert objs[0]["op"] == "page" and objs[0]["width"] < objs[0]["height"]
assert all(o["op"] in ("text", "line", "circle", "point", "polyline") for o in objs[1:])
PY
# A printed text with a quote, a backslash and a tab stays one JSON string.
printf 'ShinseiAdress           :a"b\\c\td\r\n' > "$T/quoted.md4"
"$CLI" ops "$T/quoted.md4" --doc 0 > "$T/quoted.jsonl" 2>/dev/null || fail "ops --doc 0"
python3 - "$T/quoted.jsonl" <<'PY' || fail "a quoted text is not one JSON string"
import json, sys
texts = [json.loads(l).get("text") for l in open(sys.argv[1], encoding="utf-8")]
assert 'a"b\\c\td' in texts, texts
PY

# Bad input: exit status 2 and a message.
for args in "ops $T/station.md4 --doc 50" "ops $T/station.md4 --doc x" \
            "ops $T/missing.md4 --doc 0" "ops $T/station.md4 --doc 0 --divisor 2" \
            "ops $T/station.md4" "pdf $T/station.md4 $T/o.pdf --docs 3-1" \
            "pdf $T/station.md4 $T/o.pdf --docs 50" "pdf $T/station.md4 $T/o.pdf --docs 48-50" \
            "pdf $T/station.md4 /nonexistent/o.pdf" \
            "pdf $T/station.md4" "pdf $T/station.md4 $T/o.pdf --date 2024-02-30" \
            "pdf $T/station.md4 $T/o.pdf --ini $T/missing.ini"; do
  "$CLI" $args >/dev/null 2>"$T/err"
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit status $rc"
  n=$(grep -cv '^QStandardPaths' "$T/err")
  [ "$n" -eq 1 ] || fail "$args: $n lines on stderr"
done

# pdf: every page on the paper of its document.
"$CLI" pdf "$T/station.md4" "$T/o.pdf" --docs 45,0,21 2>/dev/null || fail "pdf --docs 45,0,21"
"$CLI" pdf "$T/station.md4" "$T/all.pdf" 2>/dev/null || fail "pdf of all documents"
sizes=$(pdfinfo -f 1 -l 3 "$T/o.pdf" | sed -n 's/^Page *\([0-9]*\) size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1:\2x\3/p' |
        awk -F'[:x]' '{printf "%s:%dx%d ", $1, $2 + 0.5, $3 + 0.5}')
[ "$sizes" = "1:666x340 2:595x842 3:842x595 " ] || fail "page sizes: $sizes"
pages=$(pdfinfo "$T/all.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 50 ] || fail "all documents: $pages pages"
# A document named twice, alone or in a range, is one page.
"$CLI" pdf "$T/station.md4" "$T/twice.pdf" --docs 8,3,8,2-4 2>/dev/null || fail "pdf --docs 8,3,8,2-4"
pages=$(pdfinfo "$T/twice.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 4 ] || fail "documents named twice: $pages pages"
# The print dialog's envelope values as options: the category in red where the
# envelope prints it, the marks only where they belong.
ops_of() { "$CLI" ops "$HARUNIRE_DATA/sample.md4" --data-dir "$HARUNIRE_DATA" "$@" 2>/dev/null; }
ops_of --doc 45 --dispatch-category "書類在中" --high-power --registered-mail > "$T/45.jsonl"
grep -q '"text":"書類在中","size":16,.*"color":255' "$T/45.jsonl" || fail "dispatch category on 45"
grep -q '"text":"簡易書留"' "$T/45.jsonl" || fail "registered mark on 45"
grep -q 'ハイパワー担当' "$T/45.jsonl" || fail "high-power addressee on 45"
ops_of --doc 48 --reply-category "免許状在中" --registered-mail > "$T/48.jsonl"
grep -q '"text":"免許状在中"' "$T/48.jsonl" || fail "reply category on 48"
grep -q '簡易書留' "$T/48.jsonl" && fail "registered mark on a return envelope"
ops_of --doc 45 > "$T/45plain.jsonl"
grep -q '簡易書留\|ハイパワー担当\|"color":255' "$T/45plain.jsonl" && fail "marks without their options"

# A PDF of the six envelopes: A4 landscape, then long envelopes No. 3 landscape.
"$CLI" pdf "$HARUNIRE_DATA/sample.md4" "$T/env.pdf" --docs 43-48 --data-dir "$HARUNIRE_DATA" \
  --dispatch-category "書類在中" --reply-category "免許状在中" --high-power --registered-mail 2>/dev/null ||
  fail "pdf of the envelopes"
sizes=$(pdfinfo -f 1 -l 6 "$T/env.pdf" | sed -n 's/^Page *\([0-9]*\) size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\2x\3/p' |
        awk -Fx '{printf "%dx%d ", $1 + 0.5, $2 + 0.5}')
[ "$sizes" = "842x595 842x595 666x340 666x340 666x340 666x340 " ] || fail "envelope page sizes: $sizes"
echo "ok"
