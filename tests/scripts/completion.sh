#!/bin/sh
# The bash completion of harunire-cli (dist/harunire-cli.bash) completes the
# commands and options the program's help lists, files where an option takes
# a file, folders where it takes a folder, nothing for numbers, and station
# files for the arguments.
set -u
CLI="$HARUNIRE_BIN/harunire-cli"
SCRIPT=$(cd "$(dirname "$0")/../.." && pwd)/dist/harunire-cli.bash
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v bash >/dev/null || fail "bash is missing"
mkdir "$T/stations" && : >"$T/sample.md4" && : >"$T/settings.ini" && : >"$T/-dash.md4"

# What the completion offers for the words typed (the last one is being typed).
complete_words() {
  (cd "$T" && bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _harunire_cli; printf "%s\n" "${COMPREPLY[@]}" | sort' - "$SCRIPT" "$CLI" "$@")
}
expect() {
  want=$1; shift
  got=$(complete_words "$@" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$want" ] || fail "harunire-cli $*: got \"$got\", expected \"$want\""
}

# Every command of the help, and nothing else but help and the two options.
commands=$("$CLI" --help | sed -n '/^コマンド:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p')
expected=$(printf '%s\n' $commands help --help --version | sort | tr '\n' ' ' | sed 's/ $//')
expect "$expected" ""
expect "pdf" pd
expect "pdf" help pd
expect "--ratio" protection --ra
expect "--data-dir --date --dispatch-category --divisor --doc" ops --d
expect "--data-dir --date --dispatch-category --docs" check s.md4 --d
# Values: a file, a folder, nothing for a number or a name.
expect "settings.ini" pdf sample.md4 out.pdf --ini se
expect "stations" pdf sample.md4 out.pdf --data-dir st
expect "" protection --power ""
expect "" eme --tx-cable ""
# Arguments are files; after "--" a word with a dash is one too.
expect "sample.md4" pdf sa
expect "-dash.md4" resave -- -
echo "ok: bash completion from the program's help"
