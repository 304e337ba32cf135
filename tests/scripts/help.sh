#!/bin/sh
# Help and version of both programs, as a new user tries them: harunire-cli
# --help, -h and help list every command with its example and the common
# options; COMMAND --help gives the command's full usage; --version names
# the program and its version; all exit 0 and need no display (a Qt
# platform that cannot start shows that no window was tried). Every
# command's example in the help runs as printed. harunire refuses a word it
# does not know with exit status 2 before any window opens.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
APP="$HARUNIRE_BIN/harunire"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# No display at all: a program that opened one would fail here.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

for args in "--help" "-h" "help"; do
  nodisplay "$CLI" $args >"$T/help" 2>"$T/err" || fail "harunire-cli $args: exit $?: $(cat "$T/err")"
  [ -s "$T/err" ] && fail "harunire-cli $args wrote to stderr: $(cat "$T/err")"
  [ -f "$T/first" ] && { cmp -s "$T/first" "$T/help" || fail "harunire-cli $args differs from --help"; }
  cp "$T/help" "$T/first"
done
for want in "使い方: harunire-cli コマンド" "  --date YYYY-MM-DD" "  --ini FILE" "  --data-dir DIR" \
            "  -h, --help" "  --version" "例: --date 2024-04-01" "終了状態:"; do
  grep -qF -- "$want" "$T/help" || fail "harunire-cli --help lacks \"$want\""
done
# The commands: the entries of the help's command list.
commands=$(sed -n '/^コマンド:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' "$T/help")
[ "$(echo "$commands" | wc -l)" -ge 6 ] || fail "commands in the help: $commands"

# Help that cannot be written is a failure.
if [ -w /dev/full ]; then
  "$CLI" --help >/dev/full 2>"$T/err" && fail "harunire-cli --help into a full disk: exit 0"
  grep -q '書き込めません: 標準出力' "$T/err" || fail "harunire-cli --help into a full disk: $(cat "$T/err")"
fi

version=$(nodisplay "$CLI" --version) || fail "harunire-cli --version: exit $?"
echo "$version" | grep -Eqx 'harunire-cli \(ハルニレ4\) [0-9]+\.[0-9]+\.[0-9]+' ||
  fail "harunire-cli --version: $version"
number=${version##* }

# Each command's help: its usage line, every option of the usage listed with
# what it takes, one example; `help COMMAND` is the same. The example runs
# as printed, in a folder holding the sample station.
cp "$HARUNIRE_DATA/sample.md4" "$T/sample.md4"
for c in $commands; do
  nodisplay "$CLI" "$c" --help >"$T/$c.help" 2>"$T/err" || fail "$c --help: exit $?: $(cat "$T/err")"
  nodisplay "$CLI" help "$c" | cmp -s - "$T/$c.help" || fail "help $c differs from $c --help"
  grep -q "^使い方: harunire-cli $c" "$T/$c.help" || fail "$c --help: no usage line"
  for o in $(sed -n 's/^使い方: //p' "$T/$c.help" | grep -o -- '--[a-z-]*'); do
    grep -q -- "^  $o\( \|$\)" "$T/$c.help" || fail "$c --help: $o of the usage is not described"
  done
  for o in --date --ini --data-dir --help; do
    grep -q -- "^  \(-h, \)\?$o\( \|$\)" "$T/$c.help" || fail "$c --help: no $o"
  done
  example=$(sed -n '/^例:/{n;s/^  //p;}' "$T/$c.help")
  case $example in "harunire-cli $c "*) ;; *) fail "$c --help: example \"$example\"" ;; esac
  # shellcheck disable=SC2086
  (cd "$T" && "$HARUNIRE_BIN/"$example >/dev/null 2>"$T/err")
  rc=$?
  [ $rc -eq 0 ] || { [ "$c" = check ] && [ $rc -eq 1 ]; } || fail "example \"$example\": exit $rc: $(cat "$T/err")"
  [ "$(nodisplay "$CLI" "$c" --version)" = "$version" ] || fail "$c --version"
done
# Number options state their range and step.
grep -q -- '--ratio R$' "$T/protection.help" && grep -q '平均電力率: 0〜1、0.01 刻み（必須）' "$T/protection.help" ||
  fail "protection --help: --ratio without its range and step"

# The program: help and version print and end without a window.
nodisplay "$APP" --help >"$T/app.help" 2>"$T/err" || fail "harunire --help: exit $?: $(cat "$T/err")"
grep -q '^使い方: harunire \[ファイル.md4\]' "$T/app.help" || fail "harunire --help: $(cat "$T/app.help")"
grep -q -- '^  --version$' "$T/app.help" || fail "harunire --help without --version"
nodisplay "$APP" -h | cmp -s - "$T/app.help" || fail "harunire -h differs from --help"
[ "$(nodisplay "$APP" --version)" = "harunire (ハルニレ4) $number" ] || fail "harunire --version"
# Words it does not know: exit 2, one line, no window (none could open).
for args in "--bogus" "--bogus=1 a.md4"; do
  nodisplay "$APP" $args >/dev/null 2>"$T/err"
  rc=$?
  [ $rc -eq 2 ] && [ "$(grep -c . "$T/err")" -eq 1 ] && grep -q '^harunire: .*harunire --help' "$T/err" ||
    fail "harunire $args: exit $rc: $(cat "$T/err")"
done
# With a platform that works, one file at most and no single-dash words.
for args in "-x" "a.md4 b.md4"; do
  QT_QPA_PLATFORM=offscreen timeout 20 "$APP" $args >/dev/null 2>"$T/err"
  rc=$?
  [ $rc -eq 2 ] && grep -q '^harunire: ' "$T/err" || fail "harunire $args: exit $rc: $(cat "$T/err")"
done
echo "ok: help and version of harunire and harunire-cli"
