#!/bin/sh
# Every harunire-cli command refuses bad input the same way: exit status 2,
# one line on stderr that starts with "harunire-cli COMMAND:" and names what
# was typed, and no output file.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
[ -x "$CLI" ] || { echo "FAIL: $CLI missing"; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
cp "$HARUNIRE_DATA/sample.md4" "$T/s.md4"
D="--data-dir $HARUNIRE_DATA"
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
ops|$T/s.md4 --doc 49 $D|49
ops|$T/s.md4 --doc x $D|x
ops|$T/s.md4 --doc 0 --divisor 2 $D|2
ops|$T/s.md4 $D|--doc
protection|--band 144 $D|--power
protection|--band 9 --power 10 --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 10 $D|知らないバンドです: 9
protection|--band 144 --power x --ratio 1 --gain 2.15 --depression 0 --height 10 --ground 2 --distance 10 $D|x
eme|--band 1 $D|--pwr
eme|--band 1 --pwr 500 --tx-cable none --tx-length 10 --gt 20 --nf 0.5 --rx-cable 5D-2V --rx-length 10 --gr 20 --ta 200 --bw 50 $D|none
frobnicate||frobnicate
EOF2

[ "$fails" -eq 0 ] && echo "ok: every bad input refused with exit 2 and its own words"
[ "$fails" -eq 0 ]
