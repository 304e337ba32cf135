#!/bin/sh
# cmake --install into a temporary prefix made read-only: the programs, data,
# help, samples, desktop entry, icon, MIME type, AppStream metadata, manual
# pages and shell completion land in their places, and the AppStream
# validator accepts the tree;
# harunire-cli pdf from there finds the installed data; the program opens a
# station file given on its command line and keeps its settings in a
# temporary configuration folder, writing nothing into the prefix. Run as root, the installed programs run as "nobody", for
# whom the prefix is really read-only.
set -u
BUILD=$(dirname "$HARUNIRE_BIN")
T=$(mktemp -d)
trap 'kill "$GUI" 2>/dev/null; chmod -R u+w "$T"; rm -rf "$T"' EXIT
GUI=""
fail() { echo "FAIL: $*" >&2; exit 1; }

P="$T/prefix"
cmake --install "$BUILD" --prefix "$P" >/dev/null || fail "cmake --install"
for f in bin/harunire bin/harunire-cli \
         share/harunire/ShinSeiSaki.dat share/harunire/BAND.dat share/harunire/DENPA.dat \
         share/harunire/ANT.dat share/harunire/COAX.dat share/harunire/Eme.dat \
         share/harunire/CoaxEme.dat share/harunire/Rules.dat share/harunire/haruNire.ini share/harunire/sample.md4 \
         share/harunire/help/index.html share/harunire/samples/cw-keyer.smp \
         share/applications/harunire.desktop share/icons/hicolor/scalable/apps/harunire.svg \
         share/mime/packages/harunire.xml share/man/man1/harunire.1.gz \
         share/man/man1/harunire-cli.1.gz share/bash-completion/completions/harunire-cli \
         share/doc/harunire/copyright share/doc/harunire/changelog.gz; do
  [ -e "$P/$f" ] || fail "not installed: $f"
done
[ -e "$P/bin/BAND.dat" ] && fail "data installed beside the programs"

# The desktop entry and the MIME type of station files.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/harunire.desktop" || fail "desktop-file-validate"
fi
grep -q '^MimeType=application/x-harunire-station;' "$P/share/applications/harunire.desktop" ||
  fail "desktop entry without the station file type"
grep -q '^Exec=harunire %f' "$P/share/applications/harunire.desktop" || fail "desktop entry Exec"
if command -v update-mime-database >/dev/null; then
  mkdir -p "$T/mime/packages" && cp "$P/share/mime/packages/harunire.xml" "$T/mime/packages/"
  update-mime-database "$T/mime" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q 'application/x-harunire-station:\*\.md4' "$T/mime/globs2" || fail "*.md4 is not a station file"
fi

# AppStream: the metadata with the desktop entry it names.
ls "$P"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no AppStream metadata installed"
command -v appstreamcli >/dev/null || fail "appstreamcli missing (scripts/install-deps.sh installs it)"
appstreamcli validate-tree --no-net "$P" >"$T/as.log" 2>&1 || fail "appstreamcli validate-tree: $(cat "$T/as.log")"
# The manual pages where man finds them.
MANPATH="$P/share/man" man -w harunire-cli >/dev/null 2>&1 || fail "man does not find harunire-cli"

# Read-only from here on; the user's folders are elsewhere.
chmod -R a-w "$P"
chmod 755 "$T"
mkdir -p "$T/home" "$T/out" && chmod 777 "$T/home" "$T/out"
touch "$T/installed"
AS=""
if [ "$(id -u)" -eq 0 ]; then
  AS="setpriv --reuid=65534 --regid=65534 --clear-groups"
  $AS true 2>/dev/null || AS=""
fi
USER_ENV="HOME=$T/home XDG_CONFIG_HOME=$T/home/config XDG_DATA_HOME=$T/home/data QT_QPA_PLATFORM=offscreen"
run() { env $USER_ENV $AS "$@"; }

# The command line tool finds the destinations and tables in share/harunire:
# the bureau's address is on the envelope.
run "$P/bin/harunire-cli" pdf "$P/share/harunire/sample.md4" "$T/out/a.pdf" --docs 0,45 2>"$T/err" ||
  fail "harunire-cli pdf from the installed prefix: $(cat "$T/err")"
pdfinfo "$T/out/a.pdf" | grep -Eq '^Pages: +2$' || fail "two pages expected"
pdftotext -f 2 -l 2 "$T/out/a.pdf" - | grep -q '総合通信局' || fail "no bureau address on the envelope"

# The program starts from the read-only prefix with a station file on its
# command line, takes the shipped settings over into the configuration
# folder, and at a termination request closes as the user would, writing
# the settings there: the file opened is the last and the recent one.
SAMPLE="$P/share/harunire/sample.md4"
# (not through a function: $! must be the program itself)
env $USER_ENV $AS "$P/bin/harunire" "$SAMPLE" >"$T/gui.log" 2>&1 &
GUI=$!
INI="$T/home/config/harunire/haruNire.ini"
i=0
while [ ! -s "$INI" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "no settings taken over into the configuration folder: $(cat "$T/gui.log")"
  kill -0 "$GUI" 2>/dev/null || fail "the program ended: $(cat "$T/gui.log")"
  sleep 0.1
done
tr -d '\r' < "$INI" | grep -qx 'MenkyoData=' || fail "settings taken over are not the shipped ones"
sleep 2  # the station file is open by now
kill -TERM "$GUI"
i=0
while kill -0 "$GUI" 2>/dev/null; do
  i=$((i + 1)); [ $i -gt 100 ] && fail "the program did not end on SIGTERM"
  sleep 0.1
done
wait "$GUI" 2>/dev/null; GUI=""
tr -d '\r' < "$INI" | grep -qx "MenkyoData=$SAMPLE" || fail "the settings written at exit lack the station file: $(cat "$T/gui.log")"
tr -d '\r' < "$INI" | grep -qx "RecentFile1=$SAMPLE" || fail "no recent file written"
[ -z "$(find "$P" -newer "$T/installed")" ] || fail "something was written into the prefix"
echo "install: ok"
