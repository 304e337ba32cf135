#!/bin/sh
# The command line on bad input: one table of cases, each with the exit
# status, a word the one stderr line must hold and the file that must stay
# as it was. Nothing bad is ever printed or written with exit 0.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
TMP=$(mktemp -d)
trap 'umount "$TMP/full" 2>/dev/null; rm -rf "$TMP"' EXIT
chmod 755 "$TMP"  # cases run as another user reach their files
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
# Only the tool runs under the limit: the test's own output may be a file.
expect 2 "^harunire-cli resave: 書き込めません: $TMP/limited.md4: File too large" -- \
    sh -c 'ulimit -f 8 && exec "$0" "$@"' "$CLI" resave "$SAMPLE" "$TMP/limited.md4"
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

# ---------------------------------------------------------------------------
# Hostile station files and outputs: every reader refuses what is no CP932
# station file, no output replaces its input, saves the user may not make
# are refused before anything is written.
H="$TMP/hostile"
mkdir "$H"
cp "$SAMPLE" "$H/a.md4"
cp "$SAMPLE" "$H/a.before"
ln -s a.md4 "$H/link.pdf"
ln "$H/a.md4" "$H/hard.md4"
ascii=$(printf 'ShinseiCallSign         :JA1ABC\r\n')
printf '\357\273\277%s' "$ascii" >"$H/utf8-mark.md4"
iconv -f CP932 -t UTF-8 "$SAMPLE" >"$H/utf8.md4"                       # no mark
printf '%s' "$ascii" | iconv -f ASCII -t UTF-16 >"$H/utf16.md4"      # with its mark
printf '%s' "$ascii" | iconv -f ASCII -t UTF-16LE >"$H/utf16le.md4"  # no mark: NULs
mkfifo "$H/fifo.md4"
truncate -s 65M "$H/huge.md4"
for f in utf8-mark utf8 utf16 utf16le; do cp "$H/$f.md4" "$H/$f.before"; done

# expect for each reader: the status and message, nothing written, the
# input as it was.
for case in "utf8-mark:UTF-8 で書かれたファイルです（バイト順マーク）" \
    "utf8:UTF-8 で書かれたファイルです（バイト順マークなし）" "utf16:UTF-16 で書かれたファイルです" \
    "utf16le:1 行目のキーに NUL 文字があります" "fifo:通常のファイルではありません" \
    "huge:ファイルが大きすぎます（65 MB。読むのは 64 MB までです）"; do
    f=${case%%:*} why=${case#*:}
    for cmd in "resave $H/$f.md4 $H/out.md4" "pdf $H/$f.md4 $H/out.pdf --docs 0" "ops $H/$f.md4 --doc 0" \
        "check $H/$f.md4" "eapp $H/$f.md4" "attachments $H/$f.md4 $H/out"; do
        # shellcheck disable=SC2086
        expect 2 "局のデータファイルを読めません: $H/$f.md4: $why" -- timeout 60 "$CLI" $cmd
    done
    [ -f "$H/$f.before" ] && untouched "$f: input untouched" "$H/$f.md4" "$H/$f.before"
done
[ ! -e "$H/out.md4" ] && [ ! -e "$H/out.pdf" ] && [ ! -e "$H/out" ] && echo "ok: nothing written" ||
    { echo "FAIL: written"; fails=$((fails + 1)); }

# Output over its own input: the same name, a link, a hard link.
for cmd in "pdf $H/a.md4 $H/a.md4 --docs 0" "pdf $H/a.md4 $H/link.pdf --docs 0" "pdf $H/a.md4 $H/hard.md4 --docs 0" \
    "resave $H/a.md4 $H/a.md4" "resave $H/a.md4 $H/link.pdf" "resave $H/hard.md4 $H/a.md4"; do
    # shellcheck disable=SC2086
    expect 2 "出力先は入力のファイル $H/[a-z]*.md4 そのものです" -- "$CLI" $cmd
done
untouched "own input: a.md4 untouched" "$H/a.md4" "$H/a.before"
[ -L "$H/link.pdf" ] && echo "ok: the link stays a link" || { echo "FAIL: link replaced"; fails=$((fails + 1)); }

# A CP932 file with lines that cannot be read: a name cut inside a
# double-byte character (「山田　太」 and half of 「郎」), a line pasted in
# UTF-8, a NUL in a value. Every command that prints values names them;
# check lists them; resave writes nothing.
{
    cat "$SAMPLE"
    printf 'ShinseiName             :\216R\223c\201@\221\276\230\r\n'
    printf 'ShinseiRmks             :\357\274\252\357\274\241\r\n'
    printf 'JikoRmk1                :a\000b\r\n'
} >"$H/broken.md4"
n=$(wc -l <"$SAMPLE")
lines="$((n + 1)), $((n + 2)), $((n + 3)) 行目に CP932 でないバイトがあります"
for cmd in "pdf $H/broken.md4 $H/broken.pdf --docs 0" "ops $H/broken.md4 --doc 0" "eapp $H/broken.md4" \
    "attachments $H/broken.md4 $H/broken-attachments"; do
    name=${cmd%% *}
    # shellcheck disable=SC2086
    expect 0 "^harunire-cli $name: 警告: $H/broken.md4: $lines" -- "$CLI" $cmd
done
"$CLI" check "$H/broken.md4" --docs 0 >"$TMP/out" 2>"$TMP/err"
[ $? -eq 1 ] && grep -q "^-	局のデータファイル	$H/broken.md4	$lines" "$TMP/out" &&
    echo "ok: check lists the lines" || { echo "FAIL: check of broken lines"; fails=$((fails + 1)); }
expect 2 "^harunire-cli resave: $H/broken.md4: $lines。何も書きません" -- "$CLI" resave "$H/broken.md4" "$H/broken-out.md4"
[ ! -e "$H/broken-out.md4" ] && echo "ok: nothing resaved" || { echo "FAIL: resaved"; fails=$((fails + 1)); }

# Numbers that do not convert: named; resave writes only when told to drop them.
printf 'ShinseiCallSign         :JA1NUM\r\nShaDan                  :99999999999999999999\r\nEmeFreq            0  0 :NaN\r\nShinseiArea             :0x10\r\nShinseiShurui           :1e308\r\n' \
    >"$H/numbers.md4"
expect 2 "^harunire-cli resave: $H/numbers.md4: 2, 3, 4, 5 行目の値を数として読めません。何も書きません（--drop-unconvertible" -- \
    "$CLI" resave "$H/numbers.md4" "$H/numbers-out.md4"
[ ! -e "$H/numbers-out.md4" ] && echo "ok: no output" || { echo "FAIL: numbers written"; fails=$((fails + 1)); }
expect 0 "" -- "$CLI" resave "$H/numbers.md4" "$H/numbers-out.md4" --drop-unconvertible
grep -q "^ShinseiCallSign         :JA1NUM" "$H/numbers-out.md4" && grep -q "^ShaDan                  :0" "$H/numbers-out.md4" &&
    echo "ok: dropped when told" || { echo "FAIL: --drop-unconvertible"; fails=$((fails + 1)); }
expect 0 "^harunire-cli pdf: 警告: $H/numbers.md4: 2, 3, 4, 5 行目の値を数として読めません" -- \
    "$CLI" pdf "$H/numbers.md4" "$H/numbers.pdf" --docs 0

# Saves the user may not make: as another user when the test runs as root.
# The tool and the sample run as that user are copies beside the test's own
# files: the checkout may sit in a folder only its owner can enter.
AS="" ASCLI="$CLI" ASSAMPLE="$SAMPLE"
if [ "$(id -u)" -eq 0 ]; then
    AS="setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_RUNTIME_DIR"
    mkdir -m 755 "$TMP/prog"
    cp "$CLI" "$HARUNIRE_DATA"/*.dat "$TMP/prog/" && cp "$SAMPLE" "$TMP/prog/sample.md4"
    chmod -R a+rX "$TMP/prog"
    ASCLI="$TMP/prog/harunire-cli" ASSAMPLE="$TMP/prog/sample.md4"
fi
U="$TMP/user"
mkdir -m 755 "$U" "$U/closed"
cp "$SAMPLE" "$U/readonly.md4" && chmod 444 "$U/readonly.md4"
cp "$SAMPLE" "$U/closed/st.md4" && chmod 666 "$U/closed/st.md4" && chmod 555 "$U/closed"
printf 'ShinseiName             :old\r\n' >"$U/linked.md4" && ln "$U/linked.md4" "$U/linked2.md4"
for f in readonly.md4 closed/st.md4 linked.md4; do cp "$U/$f" "$U/$(basename "$f").before"; done
# shellcheck disable=SC2086
{
expect 2 "^harunire-cli resave: 書き込めません: $U/readonly.md4: Permission denied" -- $AS "$ASCLI" resave "$ASSAMPLE" "$U/readonly.md4"
expect 2 "^harunire-cli resave: 書き込めません: $U/closed/st.md4: フォルダ「$U/closed」に書き込めません（Permission denied）" -- \
    $AS "$ASCLI" resave "$ASSAMPLE" "$U/closed/st.md4"
expect 2 "^harunire-cli pdf: 書き込めません: $U/closed/new.pdf: フォルダ「$U/closed」に書き込めません" -- \
    $AS "$ASCLI" pdf "$ASSAMPLE" "$U/closed/new.pdf" --docs 0
expect 2 "^harunire-cli resave: 書き込めません: $U/linked.md4: ハードリンクされたファイルです（名前が 2 個あります）" -- \
    $AS "$ASCLI" resave "$ASSAMPLE" "$U/linked.md4"
}
for f in readonly.md4 closed/st.md4 linked.md4; do untouched "unwritable $f untouched" "$U/$f" "$U/$(basename "$f").before"; done
[ "$(ls -A "$U/closed")" = "st.md4" ] && echo "ok: nothing added to the folder" || { echo "FAIL: folder"; fails=$((fails + 1)); }
chmod 755 "$U/closed"

# A chain of links is followed to its end; the program's own stale
# temporary files in the folder go, the user's files stay.
mkdir "$U/real" "$U/links"
printf 'old\r\n' >"$U/real/st.md4"
ln -s ../real/st.md4 "$U/links/last" && ln -s "$U/links/last" "$U/links/middle" && ln -s links/middle "$U/first"
printf x >"$U/real/.harunire-save-Ab12Cd" && printf x >"$U/real/st.md4.Ab12Cd"
touch -d '2 minutes ago' "$U/real/.harunire-save-Ab12Cd"  # one just made may be a save's under way
expect 0 "" -- "$CLI" resave "$SAMPLE" "$U/first"
cmp -s "$U/real/st.md4" "$SAMPLE" && [ -L "$U/first" ] && [ -L "$U/links/middle" ] && [ -L "$U/links/last" ] &&
    echo "ok: the file at the end of the chain is written" || { echo "FAIL: link chain"; fails=$((fails + 1)); }
[ "$(ls -A "$U/real" | tr '\n' ' ')" = "st.md4 st.md4.Ab12Cd " ] && echo "ok: stale temporary file swept" ||
    { echo "FAIL: sweep: $(ls -A "$U/real")"; fails=$((fails + 1)); }

# Standard output that cannot be written: full, closed.
# shellcheck disable=SC2086
{
expect 2 "^harunire-cli ops: 書き込めません: 標準出力: No space left on device" -- sh -c "exec \"\$0\" ops \"$SAMPLE\" --doc 0 >/dev/full" "$CLI"
expect 2 "^harunire-cli check: 書き込めません: 標準出力: Bad file descriptor" -- sh -c "exec \"\$0\" check \"$H/numbers.md4\" >&-" "$CLI"
expect 2 "^harunire-cli protection: 書き込めません: 標準出力: No space left on device" -- sh -c "exec \"\$0\" $PROT --distance 5 >/dev/full" "$CLI"
expect 2 "^harunire-cli eme: 書き込めません: 標準出力: Bad file descriptor" -- sh -c "exec \"\$0\" $(echo $EME) --pwr 50 --bw 100 >&-" "$CLI"
}
# A reader that closes the pipe early: the write fails instead of ending the tool by SIGPIPE.
"$CLI" ops "$SAMPLE" --doc 8 2>"$TMP/err" | (exec 0<&-; sleep 3)
[ -s "$TMP/err" ] && grep -q "書き込めません: 標準出力: Broken pipe" "$TMP/err" && echo "ok: broken pipe" ||
    { echo "FAIL: broken pipe: $(cat "$TMP/err")"; fails=$((fails + 1)); }

# Calculators outside their cable tables.
# shellcheck disable=SC2086
{
expect 2 "^harunire-cli protection: 周波数 77000 MHz は COAX.dat の値（1 MHz と 30 MHz）から給電線損失を求められる範囲 0.01〜3000 MHz の外です" -- \
    "$CLI" protection --band 77000 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 5 \
    --cable 1.5D-2V --length 500
expect 2 "^harunire-cli protection: ケーブル長 500 m では給電線損失が 453.49 dB になり、上限 20 dB を超えます（1.5D-2V は 1200 MHz で 22 m まで）" -- \
    "$CLI" protection --band 1200 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 5 \
    --cable 1.5D-2V --length 500
expect 2 "^harunire-cli eme: 送信給電線長 500 m では給電線損失が 1049.98 dB になり、上限 20 dB を超えます（3D-2V は 10100 MHz で 9 m まで）" -- \
    "$CLI" eme --band 6 --pwr 500 --tx-cable 3D-2V --tx-length 500 --gt 20 --nf 0.5 --rx-cable 5D-FB --rx-length 5 \
    --gr 20 --ta 100 --bw 100
expect 0 "" -- "$CLI" eme --band 6 --pwr 500 --tx-cable 3D-2V --tx-length 9 --gt 20 --nf 0.5 --rx-cable 5D-FB --rx-length 5 \
    --gr 20 --ta 100 --bw 100
}

# Data files past their size limits.
BIGDATA="$TMP/bigdata"
cp -r "$HARUNIRE_DATA" "$BIGDATA"
truncate -s 2M "$BIGDATA/BAND.dat"
truncate -s 65M "$TMP/huge.ini"
# shellcheck disable=SC2086
expect 2 "^harunire-cli protection: BAND.dat を読めません（ファイルが大きすぎます（2.0 MB。読むのは 1.0 MB までです））！！" -- \
    "$CLI" $PROT --distance 5 --data-dir "$BIGDATA"
expect 2 "^harunire-cli pdf: 設定ファイルを読めません: $TMP/huge.ini" -- "$CLI" pdf "$SAMPLE" "$TMP/x.pdf" --ini "$TMP/huge.ini"

# ---------------------------------------------------------------------------
# No output replaces a file the command reads: the station, the --ini file,
# every data file of the data folder, named directly, through a relative
# chain of links across a linked folder (resolved as the kernel does, not
# by cleaning the path as text), or through another user's link in a
# sticky folder open to all.
I="$TMP/inputs"
mkdir -m 755 "$I"
cp -r "$HARUNIRE_DATA" "$I/dd"
cp "$SAMPLE" "$I/s.md4"
printf 'MojiColor=255\r\n' >"$I/my.ini"
mkdir -p "$I/t/real/sub"
cp "$SAMPLE" "$I/t/final.md4"
ln -s real/sub "$I/t/a" && ln -s ../l2 "$I/t/a/l1" && ln -s ../final.md4 "$I/t/real/l2"
printf 'decoy\r\n' >"$I/t/decoy.md4" && ln -s decoy.md4 "$I/t/l2"  # where t/a/../l2 as text leads
for f in s.md4 my.ini t/final.md4 t/decoy.md4; do cp "$I/$f" "$I/$(echo "$f" | tr / _).before"; done
for f in ShinSeiSaki.dat Rules.dat BAND.dat COAX.dat Eme.dat; do cp "$I/dd/$f" "$I/dd_$f.before"; done
own="出力先は入力のファイル"
# kind | command | what the one stderr line names | the input that stays
while IFS='|' read -r kind cmd word kept; do
    [ -n "$kind" ] || continue
    # shellcheck disable=SC2086
    expect 2 "$word" -- "$CLI" $cmd
    untouched "$kind: $kept untouched" "$I/$kept" "$I/$(echo "$kept" | tr / _).before"
done <<CASES
station|pdf $I/s.md4 $I/s.md4 --docs 0|$own $I/s.md4|s.md4
--ini|pdf $I/s.md4 $I/my.ini --ini $I/my.ini --docs 0|$own $I/my.ini|my.ini
--ini, resave|resave $I/s.md4 $I/my.ini --ini $I/my.ini|$own $I/my.ini|my.ini
destinations|pdf $I/s.md4 $I/dd/ShinSeiSaki.dat --data-dir $I/dd --docs 0|$own $I/dd/ShinSeiSaki.dat|dd/ShinSeiSaki.dat
rules|pdf $I/s.md4 $I/dd/Rules.dat --data-dir $I/dd --docs 0|$own $I/dd/Rules.dat|dd/Rules.dat
rules, resave|resave $I/s.md4 $I/dd/Rules.dat --data-dir $I/dd|$own $I/dd/Rules.dat|dd/Rules.dat
a table no paper reads|pdf $I/s.md4 $I/dd/BAND.dat --data-dir $I/dd --docs 0|$own $I/dd/BAND.dat|dd/BAND.dat
a table, resave|resave $I/s.md4 $I/dd/COAX.dat --data-dir $I/dd|$own $I/dd/COAX.dat|dd/COAX.dat
a table as the attachments' folder|attachments $I/s.md4 $I/dd/Eme.dat --data-dir $I/dd|$I/dd/Eme.dat|dd/Eme.dat
links across a linked folder|pdf $I/t/final.md4 $I/t/a/l1 --docs 0|$own $I/t/final.md4|t/final.md4
links across a linked folder, resave|resave $I/t/final.md4 $I/t/a/l1|$own $I/t/final.md4|t/final.md4
CASES
untouched "the file the path as text leads to is untouched" "$I/t/decoy.md4" "$I/t_decoy.md4.before"
# Where the kernel leads is written when it is no input; the decoy stays.
expect 0 "" -- "$CLI" resave "$I/s.md4" "$I/t/a/l1"
cmp -s "$I/t/final.md4" "$SAMPLE" && untouched "resave through the chain: decoy untouched" "$I/t/decoy.md4" "$I/t_decoy.md4.before"

# Attachments whose file name is a link to the station.
"$CLI" attachments "$I/s.md4" "$I/att" >"$TMP/out" 2>/dev/null
first=$(cut -f1 "$TMP/out" | head -1)
if [ -n "$first" ]; then
    mkdir "$I/att2" && ln -s ../s.md4 "$I/att2/$first"
    expect 2 "$own $I/s.md4" -- "$CLI" attachments "$I/s.md4" "$I/att2"
    untouched "attachments: station untouched" "$I/s.md4" "$I/s.md4.before"
else
    echo "FAIL: attachments wrote nothing to plant a link on"; fails=$((fails + 1))
fi

# Another user's link in a sticky folder open to all (as root: the link
# made by nobody): not followed, as the kernel's protected_symlinks rule
# would not follow it.
if [ "$(id -u)" -eq 0 ]; then
    mkdir -m 1777 "$I/shared"
    cp "$SAMPLE" "$I/victim.md4" && cp "$SAMPLE" "$I/victim.before"
    setpriv --reuid=65534 --regid=65534 --clear-groups ln -s ../victim.md4 "$I/shared/out.pdf"
    expect 2 "^harunire-cli pdf: 書き込めません: $I/shared/out.pdf: $I/shared/out.pdf は共用フォルダにある他のユーザーのリンクなのでたどりません" -- \
        "$CLI" pdf "$SAMPLE" "$I/shared/out.pdf" --docs 0
    expect 2 "他のユーザーのリンクなのでたどりません" -- "$CLI" resave "$SAMPLE" "$I/shared/out.pdf"
    untouched "sticky folder: the victim's file untouched" "$I/victim.md4" "$I/victim.before"
    [ -L "$I/shared/out.pdf" ] && echo "ok: the planted link stays" || { echo "FAIL: link"; fails=$((fails + 1)); }
else
    echo "skip: another user's link (needs root to make one)"
fi

# Data files and settings in another encoding: refused with their names.
E="$TMP/encodings"
cp -r "$HARUNIRE_DATA" "$E"
iconv -f CP932 -t UTF-16 "$HARUNIRE_DATA/ShinSeiSaki.dat" >"$E/ShinSeiSaki.dat"
expect 2 "^harunire-cli pdf: ShinSeiSaki.dat を読めません: $E/ShinSeiSaki.dat: UTF-16 で書かれたファイルです" -- \
    "$CLI" pdf "$SAMPLE" "$TMP/enc.pdf" --docs 0 --data-dir "$E"
[ ! -e "$TMP/enc.pdf" ] && echo "ok: no paper without its addressee" || { echo "FAIL: PDF written"; fails=$((fails + 1)); }
cp "$HARUNIRE_DATA/ShinSeiSaki.dat" "$E/"
# The rules: no fees and no judgement by date without them. Every command
# that judges by them refuses; resave, which does not, only says so.
iconv -f CP932 -t UTF-8 "$HARUNIRE_DATA/Rules.dat" >"$E/Rules.dat"
for cmd in "pdf $SAMPLE $TMP/enc.pdf" "ops $SAMPLE --doc 0" "check $SAMPLE" "eapp $SAMPLE" \
    "attachments $SAMPLE $TMP/enc-attachments"; do
    # shellcheck disable=SC2086
    expect 2 "^harunire-cli ${cmd%% *}: Rules.dat を読めません: $E/Rules.dat: UTF-8 で書かれたファイルです（バイト順マークなし）" -- \
        "$CLI" $cmd --data-dir "$E"
done
[ ! -e "$TMP/enc.pdf" ] && [ ! -e "$TMP/enc-attachments" ] && echo "ok: no paper without its fees" ||
    { echo "FAIL: written without the rules"; fails=$((fails + 1)); }
expect 0 "^harunire-cli resave: 警告: Rules.dat を読めません！！ $E/Rules.dat UTF-8 で書かれたファイルです" -- \
    "$CLI" resave "$SAMPLE" "$TMP/enc.md4" --data-dir "$E"
cp "$HARUNIRE_DATA/Rules.dat" "$E/"
# A user's own copy in another encoding: named, and the shipped fees printed.
mkdir -p "$TMP/xdg-enc/harunire"
iconv -f CP932 -t UTF-16 "$HARUNIRE_DATA/Rules.dat" >"$TMP/xdg-enc/harunire/Rules.dat"
XDG_DATA_HOME="$TMP/xdg-enc" "$CLI" ops "$SAMPLE" --doc 0 --date 2026-12-13 >"$TMP/out" 2>"$TMP/err"
status=$?
[ "$status" -eq 0 ] && [ "$(wc -l <"$TMP/err")" -eq 1 ] &&
    grep -q "^harunire-cli ops: 警告: $TMP/xdg-enc/harunire/Rules.dat を読めません（UTF-16 で書かれたファイルです（バイト順マーク）。.*）。同梱の Rules.dat を使います。" "$TMP/err" &&
    grep -q '"text":"50w以下　4,530 円"' "$TMP/out" && echo "ok: the user's rules in UTF-16 named, the shipped fees printed" ||
    { echo "FAIL: the user's rules in UTF-16 (exit $status): $(cat "$TMP/err")"; fails=$((fails + 1)); }
# The check reads DENPA.dat for a fixed station's protection calculation.
sed -e 's/^JikoIdouOk              :1/JikoIdouOk              :0/' \
    -e 's/^JikoIdouNo              :0/JikoIdouNo              :1/' "$SAMPLE" >"$TMP/fixed.md4"
"$CLI" check "$TMP/fixed.md4" --docs 34 --date 2024-04-01 --data-dir "$E" >"$TMP/out" 2>"$TMP/err"
[ $? -le 1 ] && [ ! -s "$TMP/err" ] && echo "ok: check reads DENPA.dat" ||
    { echo "FAIL: check with DENPA.dat: $(cat "$TMP/err")"; fails=$((fails + 1)); }
iconv -f CP932 -t UTF-16 "$HARUNIRE_DATA/DENPA.dat" >"$E/DENPA.dat"
expect 2 "^harunire-cli check: DENPA.dat を読めません: $E/DENPA.dat: UTF-16 で書かれたファイルです（バイト順マーク）" -- \
    "$CLI" check "$TMP/fixed.md4" --docs 34 --date 2024-04-01 --data-dir "$E"
cp "$HARUNIRE_DATA/DENPA.dat" "$E/"
printf 'M\000o\000j\000i\000C\000o\000l\000o\000r\000=\0002\0005\0005\000\r\000\n\000' >"$TMP/utf16.ini"
expect 2 "^harunire-cli pdf: 設定ファイルを読めません: $TMP/utf16.ini: 1 行目に NUL 文字があります" -- \
    "$CLI" pdf "$SAMPLE" "$TMP/enc2.pdf" --ini "$TMP/utf16.ini"

# File names that are not UTF-8 (Shift-JIS from an old Windows disk): read
# and written under the very bytes given, and named in messages as they are.
S="$TMP/sjis"
mkdir "$S"
yamada=$(printf '\216R\223c')  # 山田 in Shift-JIS
cp "$SAMPLE" "$S/$yamada.md4"
expect 0 "" -- "$CLI" pdf "$S/$yamada.md4" "$S/$yamada.pdf" --docs 0
expect 0 "" -- "$CLI" resave "$S/$yamada.md4" "$S/${yamada}2.md4"
expect 0 "" -- "$CLI" attachments "$S/$yamada.md4" "$S/$yamada"
[ "$(ls "$S" | od -An -tx1 | tr -d ' \n')" = "$(printf '%s\n' "$yamada" "$yamada.md4" "$yamada.pdf" "${yamada}2.md4" | od -An -tx1 | tr -d ' \n')" ] &&
    cmp -s "$S/${yamada}2.md4" "$SAMPLE" && [ -n "$(ls "$S/$yamada")" ] &&
    echo "ok: Shift-JIS names written as given" || { echo "FAIL: Shift-JIS names: $(ls "$S" | od -c)"; fails=$((fails + 1)); }
expect 2 "局のデータファイルを読めません: $S/${yamada}x.md4: No such file" -- "$CLI" ops "$S/${yamada}x.md4" --doc 0
expect 2 "出力先は入力のファイル $S/$yamada.md4 そのもの" -- "$CLI" resave "$S/$yamada.md4" "$S/$yamada.md4"

# An empty name is no file.
expect 2 "^harunire-cli resave: 空の引数があります" -- "$CLI" resave "$SAMPLE" ""
expect 2 "^harunire-cli pdf: 空の引数があります" -- "$CLI" pdf "" "$TMP/x.pdf"

[ "$fails" -eq 0 ]
