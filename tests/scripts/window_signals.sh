#!/bin/sh
# The desktop program ends on SIGTERM and SIGHUP (a logout, kill, timeout)
# whatever it shows, asking nothing and saving no document (the settings
# are written as at every exit); it never waits on a FIFO named as its last
# document. Each case starts the program headless with its own
# configuration and sends the signal after a few seconds.
set -u
PROGRAM="$HARUNIRE_BIN/harunire"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$TMP/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
fails=0

# run NAME SIGNAL LAST-DOCUMENT KEPT: the program with haruNire.ini naming
# LAST-DOCUMENT, ended by SIGNAL after 3 s; it must end by then (timeout's
# status 124: ended on the signal, not killed later), leave the document as
# it was and write the settings with KEPT as the last document.
run() {
    name=$1 signal=$2 last=$3 kept=$4
    cfg="$TMP/$name/config"
    mkdir -p "$cfg/harunire"
    printf 'MainLeft=0\r\nMenkyoData=%s\r\n' "$last" >"$cfg/harunire/haruNire.ini"
    [ -f "$last" ] && cp "$last" "$TMP/$name.doc"
    XDG_CONFIG_HOME="$cfg" XDG_DATA_HOME="$TMP/$name/data" \
        timeout -s "$signal" -k 10 3 "$PROGRAM" >/dev/null 2>&1
    status=$?
    if [ "$status" -ne 124 ]; then
        echo "FAIL: $name: status $status (want 124: ended on $signal)"
        fails=$((fails + 1))
    elif ! tr -d '\r' <"$cfg/harunire/haruNire.ini" | grep -qx "MenkyoData=$kept"; then
        echo "FAIL: $name: settings: $(cat "$cfg/harunire/haruNire.ini")"
        fails=$((fails + 1))
    elif [ -f "$last" ] && ! cmp -s "$last" "$TMP/$name.doc"; then
        echo "FAIL: $name: document written"
        fails=$((fails + 1))
    elif [ "$(ls -A "$(dirname "$last")" | grep -c '^\.harunire-save-')" -ne 0 ]; then
        echo "FAIL: $name: temporary file left"
        fails=$((fails + 1))
    else
        echo "ok: $name"
    fi
}

mkdir "$TMP/docs"
cp "$HARUNIRE_DATA/sample.md4" "$TMP/docs/sample.md4"
mkfifo "$TMP/docs/fifo.md4"
# A station file saved as UTF-16: refused with a message box that stays open.
printf '\377\376S\000h\000' >"$TMP/docs/utf16.md4"

# A file refused at start-up is not kept as the last document.
run idle TERM "$TMP/docs/sample.md4" "$TMP/docs/sample.md4"
run idle-hangup HUP "$TMP/docs/sample.md4" "$TMP/docs/sample.md4"
run fifo-not-waited-on TERM "$TMP/docs/fifo.md4" ""
run message-box-open TERM "$TMP/docs/utf16.md4" ""
run message-box-open-hangup HUP "$TMP/docs/utf16.md4" ""
[ -p "$TMP/docs/fifo.md4" ] && echo "ok: FIFO stays a FIFO" || { echo "FAIL: FIFO"; fails=$((fails + 1)); }

[ "$fails" -eq 0 ]
