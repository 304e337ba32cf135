#!/bin/sh
# harunire-cli resave: rewrites a document in the current layout; exit 2 with
# one line on stderr when the input cannot be read or the output not written.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export XDG_RUNTIME_DIR="$TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
fails=0
check() {  # description, condition result
    if [ "$2" -ne 0 ]; then echo "FAIL: $1"; fails=$((fails + 1)); else echo "ok: $1"; fi
}

# The shipped sample is in the current layout: resaving changes no byte.
"$CLI" resave "$HARUNIRE_DATA/sample.md4" "$TMP/sample.md4" 2>"$TMP/err"
check "sample resaves with exit 0" $?
cmp -s "$HARUNIRE_DATA/sample.md4" "$TMP/sample.md4"
check "sample resaves byte for byte" $?

# A file that cannot be read.
"$CLI" resave "$TMP/missing.md4" "$TMP/out.md4" 2>"$TMP/err"
[ $? -eq 2 ] && [ "$(wc -l <"$TMP/err")" -eq 1 ] && [ ! -e "$TMP/out.md4" ]
check "missing input: exit 2, one line on stderr, no output" $?

# A file that cannot be written (its folder is a plain file); the input stays.
cp "$TMP/sample.md4" "$TMP/plain"
"$CLI" resave "$TMP/sample.md4" "$TMP/plain/out.md4" 2>"$TMP/err"
[ $? -eq 2 ] && [ "$(wc -l <"$TMP/err")" -eq 1 ]
check "unwritable output: exit 2, one line on stderr" $?

# An old ".MND" file: band rows are numbered from 1.9MHz.
printf "JikoBand           0    :1\r\nShinseiShaDan           :1\r\n" >"$TMP/OLD.MND"
"$CLI" resave "$TMP/OLD.MND" "$TMP/old.md4" --data-dir "$TMP" 2>"$TMP/err"
check "mnd import exits 0" $?
grep -q "^JikoBand           2    :1" "$TMP/old.md4" && grep -q "^ShaDan                  :1" "$TMP/old.md4" &&
    grep -q "^JikoBand           0    :0" "$TMP/old.md4"
check "mnd rows move by two, ShaDan from its old key" $?

"$CLI" resave "$TMP/sample.md4" 2>"$TMP/err"
[ $? -eq 2 ]
check "missing argument: exit 2" $?

"$CLI" resave "$TMP/sample.md4" "$TMP/dated.md4" --date 2024-02-30 2>"$TMP/err"
[ $? -eq 2 ] && [ ! -e "$TMP/dated.md4" ]
check "invalid --date: exit 2" $?

[ "$fails" -eq 0 ]
