#!/bin/sh
# The command line on bad input: one table of cases, each with the exit
# status, a word the one stderr line must hold and the file that must stay
# as it was. Nothing bad is ever printed or written with exit 0.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
TMP=$(mktemp -d)
trap 'umount "$TMP/full" 2>/dev/null; rm -rf "$TMP"' EXIT
export XDG_RUNTIME_DIR="$TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
fails=0
SAMPLE="$HARUNIRE_DATA/sample.md4"

# expect STATUS WORD -- ARGS...: runs the tool; checks the status, that
# stderr has exactly one line (a warning may precede it when WORD is
# "warning") holding WORD, and that nothing went to stdout on failure.
expect() {
    status=$1 word=$2
    shift 3
    "$@" >"$TMP/out" 2>"$TMP/err"
    got=$?
    if [ "$got" -ne "$status" ] || { [ -n "$word" ] && ! grep -q -- "$word" "$TMP/err"; } ||
        { [ "$status" -ne 0 ] && { [ "$(wc -l <"$TMP/err")" -ne 1 ] || [ -s "$TMP/out" ]; }; }; then
        echo "FAIL: $* -> exit $got (want $status with '$word'):"
        sed 's/^/    /' "$TMP/err"
        fails=$((fails + 1))
    else
        echo "ok: $word <- $*"
    fi
}
untouched() {  # description, file, saved copy
    if cmp -s "$2" "$3"; then echo "ok: $1"; else echo "FAIL: $1"; fails=$((fails + 1)); fi
}

# Data folders: the shipped one, one without the destinations file, and
# tables with a bad row each.
NODEST="$TMP/nodest"
mkdir "$NODEST"
for f in BAND.dat DENPA.dat ANT.dat COAX.dat Eme.dat CoaxEme.dat Rules.dat; do cp "$HARUNIRE_DATA/$f" "$NODEST/"; done
BADBAND="$TMP/badband"
cp -r "$HARUNIRE_DATA" "$BADBAND"
printf '430  \r\n' >>"$BADBAND/BAND.dat"
BADEME="$TMP/bademe"
cp -r "$HARUNIRE_DATA" "$BADEME"
printf '50    1500\r\n144   1%0400d\r\n' 0 >"$BADEME/Eme.dat"

PROT="protection --band 144 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2"
EME="eme --band 1 --tx-cable 5D-FB --tx-length 5 --gt 2.14 --nf 0.1 --rx-cable 5D-FB --rx-length 5
     --gr 2.14 --ta 200"

# A --data-dir that does not exist: every command refuses it.
for cmd in "pdf $SAMPLE $TMP/x.pdf" "ops $SAMPLE --doc 0" "$PROT --distance 5" "$EME --pwr 50 --bw 100" \
    "resave $SAMPLE $TMP/x.md4"; do
    name=${cmd%% *}
    # shellcheck disable=SC2086
    expect 2 "^harunire-cli $name: データのフォルダがありません: $TMP/none" -- "$CLI" $cmd --data-dir "$TMP/none"
done
[ ! -e "$TMP/x.pdf" ] && [ ! -e "$TMP/x.md4" ] && echo "ok: nothing written" || { echo "FAIL: written"; fails=$((fails + 1)); }

# Without the destinations file the papers are made, with a warning.
expect 0 "^harunire-cli pdf: 警告: ShinSeiSaki.dat がありません" -- "$CLI" pdf "$SAMPLE" "$TMP/nodest.pdf" --docs 0 --data-dir "$NODEST"
[ "$(wc -l <"$TMP/err")" -eq 1 ] && [ -s "$TMP/nodest.pdf" ] && echo "ok: one warning, PDF made" ||
    { echo "FAIL: warning once and PDF"; fails=$((fails + 1)); }

# A rules file with a line that cannot be read: named with its line number,
# and the papers made from its good lines. A user's own copy with such a line
# is not used at all: the shipped file's fee is printed.
BADRULES="$TMP/badrules"
cp -r "$NODEST" "$BADRULES"
cp "$HARUNIRE_DATA/ShinSeiSaki.dat" "$BADRULES/"
printf "FeeNewUpTo50W  2025-13-01  4600\r\n" >>"$BADRULES/Rules.dat"
n=$(wc -l <"$BADRULES/Rules.dat")
expect 0 "^harunire-cli pdf: 警告: $BADRULES/Rules.dat の次の行は読めないため使いません。 *$n 行目: 日付が正しくありません「2025-13-01」" -- \
    "$CLI" pdf "$SAMPLE" "$TMP/badrules.pdf" --docs 0 --data-dir "$BADRULES"
mkdir -p "$TMP/xdg/harunire"
printf "FeeNewUpTo50W  2025-10-01  4600\r\nFeeNewOver50W  2025-10-01  9OOO\r\n" >"$TMP/xdg/harunire/Rules.dat"
XDG_DATA_HOME="$TMP/xdg" "$CLI" ops "$SAMPLE" --doc 0 --date 2026-12-13 >"$TMP/out" 2>"$TMP/err"
grep -q "Rules.dat に読めない行があるため、このファイルは使わず、同梱の Rules.dat を使います。 *2 行目: FeeNewOver50W の値「9OOO」" "$TMP/err" &&
    grep -q '"text":"50w以下　4,530 円"' "$TMP/out" && echo "ok: the user's bad rules file named and not used" ||
    { echo "FAIL: the user's bad rules file: $(cat "$TMP/err")"; fails=$((fails + 1)); }

# Reference tables with a bad row; results that have no value.
# shellcheck disable=SC2086
{
expect 2 "^harunire-cli protection: BAND.dat の 25 行目" -- "$CLI" $PROT --distance 5 --data-dir "$BADBAND"
expect 2 "^harunire-cli eme: Eme.dat の 2 行目" -- "$CLI" $EME --pwr 50 --bw 100 --data-dir "$BADEME"
expect 2 "^harunire-cli eme: Po の結果が出ません: 電力が 0 W" -- "$CLI" $EME --pwr 0 --bw 100 --data-dir "$HARUNIRE_DATA"
expect 2 "^harunire-cli eme: Pn の結果が出ません" -- "$CLI" $EME --pwr 50 --bw 0 --data-dir "$HARUNIRE_DATA"
expect 2 "^harunire-cli protection: 電界強度が出ません: 空中線から対象地点までの距離が 0" -- \
    "$CLI" protection --band 144 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 2 --ground 2 \
    --distance 0 --data-dir "$HARUNIRE_DATA"
}

# A station file that is not CP932 (saved as UTF-8: "ＪＡ"; a broken
# sequence): nothing written, the lines named; the explicit option writes
# them as 〓.
printf 'ShinseiName             :\357\274\252\357\274\241\r\nShinseiTel              :03\r\nJikoRmk1                :\202\r\n' \
    >"$TMP/utf8.md4"
expect 2 "^harunire-cli resave: $TMP/utf8.md4: 1, 3 行目に CP932 でないバイトがあります。何も書きません" -- \
    "$CLI" resave "$TMP/utf8.md4" "$TMP/utf8-out.md4" --data-dir "$HARUNIRE_DATA"
[ ! -e "$TMP/utf8-out.md4" ] && echo "ok: no output" || { echo "FAIL: output written"; fails=$((fails + 1)); }
expect 0 "" -- "$CLI" resave "$TMP/utf8.md4" "$TMP/utf8-out.md4" --replace-undecodable --data-dir "$HARUNIRE_DATA"
grep -q "^ShinseiTel              :03" "$TMP/utf8-out.md4" && echo "ok: written with the option" ||
    { echo "FAIL: option"; fails=$((fails + 1)); }

# Bytes Windows maps on their own come back unchanged.
printf 'ShinseiName             :a\200\240\375\376\377\r\n' >"$TMP/single.md4"
expect 0 "" -- "$CLI" resave "$TMP/single.md4" "$TMP/single-out.md4" --data-dir "$HARUNIRE_DATA"
grep -q "$(printf '^ShinseiName             :a\200\240\375\376\377\r$')" "$TMP/single-out.md4" &&
    echo "ok: single bytes round-trip" || { echo "FAIL: single bytes"; fails=$((fails + 1)); }

# Output onto something that is not a regular file: refused, left as it is.
mkfifo "$TMP/fifo"
expect 2 "^harunire-cli resave: 書き込めません: $TMP/fifo: 通常のファイルではない" -- "$CLI" resave "$SAMPLE" "$TMP/fifo"
expect 2 "^harunire-cli pdf: 書き込めません: $TMP/fifo: 通常のファイルではない" -- "$CLI" pdf "$SAMPLE" "$TMP/fifo" --docs 0
[ -p "$TMP/fifo" ] && echo "ok: FIFO stays a FIFO" || { echo "FAIL: FIFO replaced"; fails=$((fails + 1)); }

# A file-size limit: the system's reason, the previous file untouched.
printf 'ShinseiName             :old\r\n' >"$TMP/limited.md4"
cp "$TMP/limited.md4" "$TMP/limited.before"
(ulimit -f 8 && expect 2 "^harunire-cli resave: 書き込めません: $TMP/limited.md4: File too large" -- \
    "$CLI" resave "$SAMPLE" "$TMP/limited.md4"; exit $fails) || fails=$((fails + 1))
untouched "file-size limit: previous file untouched" "$TMP/limited.md4" "$TMP/limited.before"

# A full disk, where a small file system can be mounted (root).
mkdir "$TMP/full"
if mount -t tmpfs -o size=16k tmpfs "$TMP/full" 2>/dev/null; then
    printf 'ShinseiName             :old\r\n' >"$TMP/full/st.md4"
    cp "$TMP/full/st.md4" "$TMP/full.before"
    expect 2 "^harunire-cli resave: 書き込めません: $TMP/full/st.md4: No space left on device" -- \
        "$CLI" resave "$SAMPLE" "$TMP/full/st.md4"
    expect 2 "^harunire-cli pdf: 書き込めません: $TMP/full/x.pdf: No space left on device" -- \
        "$CLI" pdf "$SAMPLE" "$TMP/full/x.pdf" --docs 0-3
    untouched "full disk: previous file untouched" "$TMP/full/st.md4" "$TMP/full.before"
    umount "$TMP/full"
else
    echo "skip: full disk (cannot mount a small file system here)"
fi

[ "$fails" -eq 0 ]
