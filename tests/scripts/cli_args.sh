#!/bin/sh
# Every harunire-cli command refuses bad input the same way: exit status 2,
# one line on stderr that starts with "harunire-cli COMMAND:" and names what
# was typed (a number option its range and step, a usage error the command's
# help), and no output file. Then what it takes: --name=value, "--" before
# a file name that starts with a dash, and a warning about a missing
# destinations file only from commands that print papers.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
[ -x "$CLI" ] || { echo "FAIL: $CLI missing"; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cp "$HARUNIRE_DATA/sample.md4" "$T/s.md4"
D="--data-dir $HARUNIRE_DATA"
B="--band 144 --depression 0 --height 10 --distance 10"
P="$B --power 10 --ratio 1 --gain 2.15 --ground 2"
E="--band 1 --pwr 500 --tx-cable 5D-FB --tx-length 10 --gt 20 --rx-cable 5D-FB --gr 20"
fails=0

# command | arguments | text the message must contain
while IFS='|' read -r cmd args echo; do
  [ -z "$cmd" ] && continue
  # shellcheck disable=SC2086
  "$CLI" $cmd $args >/dev/null 2>"$T/err"
  rc=$?
  msg=$(grep -v '^QStandardPaths' "$T/err")
  lines=$(printf '%s\n' "$msg" | grep -c .)
  if [ $rc -ne 2 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$msg" | grep -q "^harunire-cli $cmd: " ||
     ! printf '%s' "$msg" | grep -qF -- "$echo" || [ -e "$T/out" ]; then
    echo "FAIL: $cmd $args -> exit $rc: $msg"
    fails=$((fails + 1))
  fi
done <<EOF2
resave|$T/s.md4|引数
resave|$T/s.md4 $T/out --date 2024-02-30|2024-02-30
resave|$T/s.md4 $T/out --date 24-2-3|24-2-3
resave|$T/s.md4 $T/out --date 1800-01-01|1800-01-01
resave|$T/s.md4 $T/out --colour red|--colour
resave|$T/nothere.md4 $T/out|nothere.md4
resave|$T/s.md4 $T/out --data-dir $T/nodir|$T/nodir
resave|$T/s.md4 $T/out --ini $T/none.ini|none.ini
resave|$T/s.md4 $T/out extra|extra
pdf|$T/s.md4 $T/out --docs 3-1 $D|3-1
pdf|$T/s.md4 $T/out --docs 50 $D|50
pdf|$T/s.md4 $T/out --high-power --high-power $D|--high-power
pdf|$T/s.md4 $T/out --date|--date
ops|$T/s.md4 --doc 50 $D|50
ops|$T/s.md4 --doc x $D|x
ops|$T/s.md4 --doc 0 --divisor 2 $D|2
ops|$T/s.md4 $D|--doc
protection|--band 144 $D|--power
protection|--band 9 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 10 $D|知らないバンドです: 9
protection|--band 144 --power x --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 10 $D|x
eme|--band 1 $D|--pwr
eme|--band 1 --pwr 500 --tx-cable none --tx-length 10 --gt 20 --nf 0.5 --rx-cable 5D-2V --rx-length 10 --gr 20 --ta 200 --bw 50 $D|none
protection|$B --power 10 --ratio 1.005 --gain 2.15 --ground 2 $D|--ratio は 0〜1、0.01 刻みの数です: 1.005
protection|$B --power 10 --ratio 1 --gain 2.155 --ground 2 $D|--gain は 0〜30 dBi、0.01 刻みの数です: 2.155
protection|$B --power 10 --ratio 1 --gain 2.15 --ground 1.5 $D|--ground は 0〜1000 m、1 刻みの数です: 1.5
protection|$B --power=2001 --ratio 1 --gain 2.15 --ground 2 $D|--power は 0〜2000 W、1 刻みの数です: 2001
protection|$P --cable=5D-2V $D|--cable と --length は組で
protection|$P --what $D|（使い方: harunire-cli protection --help）
eme|$E --nf 0 --ta 0 --rx-length 0 --bw 100 $D|システム雑音温度 0.00 K は 0 K より大きくなければなりません
eme|$E --nf 0.5 --ta 200 --rx-length 10 --bw 0 $D|受信機バンド幅が 0 Hz です（--bw 0）
pdf|$T/s.md4 $T/out --high-power=yes $D|--high-power は値をとりません
pdf|$T/s.md4 $T/out --bogus=3 $D|知らないオプションです: --bogus
pdf|$T/s.md4 $T/out -x $D|知らないオプションです: -x
pdf|$T/s.md4 $D|（使い方: harunire-cli pdf --help）
ops|$T/s.md4 --doc=50 $D|--doc は 0〜49、1 刻みの数です: 50
frobnicate||frobnicate
EOF2

# What it takes. --name=value is --name value.
# shellcheck disable=SC2086
"$CLI" protection $P $D > "$T/spaced" 2>/dev/null
# shellcheck disable=SC2086
"$CLI" protection $(echo "$P" | sed 's/\(--[a-z]*\) /\1=/g') --data-dir="$HARUNIRE_DATA" > "$T/joined" 2>"$T/err"
[ -s "$T/spaced" ] && cmp -s "$T/spaced" "$T/joined" ||
  { echo "FAIL: --name=value differs from --name value: $(cat "$T/err")"; fails=$((fails + 1)); }
# After "--" a word with a dash is a file name.
cp "$T/s.md4" "$T/-s.md4"
(cd "$T" && "$CLI" resave $D -- -s.md4 -out.md4 2>"$T/err") && [ -s "$T/-out.md4" ] ||
  { echo "FAIL: resave -- -s.md4 -out.md4: $(cat "$T/err")"; fails=$((fails + 1)); }
# A data folder without the destinations file: the papers warn, the
# calculators print no paper and say nothing.
mkdir "$T/data" && cp "$HARUNIRE_DATA"/*.dat "$T/data/" && rm "$T/data/ShinSeiSaki.dat"
# shellcheck disable=SC2086
"$CLI" protection $P --data-dir "$T/data" >/dev/null 2>"$T/err" && [ ! -s "$T/err" ] ||
  { echo "FAIL: protection without destinations: $(cat "$T/err")"; fails=$((fails + 1)); }
# shellcheck disable=SC2086
"$CLI" eme $E --nf 0.5 --ta 200 --rx-length 10 --bw 100 --data-dir "$T/data" >/dev/null 2>"$T/err" && [ ! -s "$T/err" ] ||
  { echo "FAIL: eme without destinations: $(cat "$T/err")"; fails=$((fails + 1)); }
"$CLI" pdf "$T/s.md4" "$T/w.pdf" --docs 45 --data-dir "$T/data" 2>"$T/err" && grep -q ShinSeiSaki.dat "$T/err" ||
  { echo "FAIL: pdf without destinations does not warn: $(cat "$T/err")"; fails=$((fails + 1)); }

[ "$fails" -eq 0 ] && echo "ok: every bad input refused with exit 2 and its own words"
[ "$fails" -eq 0 ]
