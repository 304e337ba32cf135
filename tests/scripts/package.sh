#!/bin/sh
# The Debian package as a user gets it. `cpack -G DEB` makes it from the
# build folder; its fields (dependencies found in the binaries, plus the
# fonts the forms are set in and the CUPS client) and its files (exactly
# what `cmake --install` puts under /usr) are checked, and lintian finds no
# error (its warnings are listed). Then it is installed on this machine:
# /usr/bin/harunire-cli renders the sample station to PDF, harunire
# --version answers without a display, the desktop entry and the AppStream
# data validate, man, bash and the MIME database know it. At last it is
# purged, also when a check failed, and nothing of it is left.
# Needs root (or sudo without a password): skipped without, except in CI.
# Never touches a machine where harunire is installed already.
set -u
BUILD=$(dirname "$HARUNIRE_BIN")
T=$(mktemp -d)
INSTALLED=""
SUDO=""
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() {
  [ -n "${CI:-}" ] && fail "$*"
  echo "SKIP: $*"
  exit 77
}
cleanup() {
  [ -n "$INSTALLED" ] && $SUDO dpkg --purge harunire >"$T/purge.log" 2>&1
  rm -rf "$T"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || skip "installing the package needs root or sudo without a password"
  SUDO="sudo -n"
fi
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli pdfinfo man; do
  command -v $tool >/dev/null || fail "$tool missing (scripts/install-deps.sh installs it)"
done
if dpkg-query -W -f='${Status}' harunire 2>/dev/null | grep -qv "not-installed"; then
  skip "the package harunire is installed on this machine already; this test would remove it"
fi
[ -e /usr/bin/harunire ] || [ -e /usr/bin/harunire-cli ] || [ -e /usr/share/harunire ] &&
  skip "/usr holds a harunire that no package installed; this test would remove it"

# --- The package -------------------------------------------------------
(cd "$T" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$T/pkg") >"$T/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 20 "$T/cpack.log")"
set -- "$T"/pkg/harunire_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "no package made: $(tail -n 20 "$T/cpack.log")"
DEB=$1
version=$("$HARUNIRE_BIN/harunire-cli" --version | sed 's/.* //')
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = harunire ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), program $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = hamradio ] || fail "Section: $(field Section)"
field Maintainer | grep -Eq '^[^<]+ <[^@>]+@[^>]+>$' || fail "Maintainer: $(field Maintainer)"
field Homepage | grep -q '^https://' || fail "Homepage: $(field Homepage)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"
depends=$(field Depends)
for d in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
         fonts-ipafont-mincho fonts-ipafont-gothic cups-client; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$d\( \|$\)" || fail "Depends lacks $d: $depends"
done

# Its files: what `cmake --install` puts under /usr, nothing more or less.
DESTDIR="$T/stage" cmake --install "$BUILD" --prefix /usr >/dev/null || fail "cmake --install"
(cd "$T/stage" && find . ! -type d | sort) >"$T/expected"
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $6 }' | sort >"$T/files"
diff "$T/expected" "$T/files" >"$T/diff" || fail "package files differ from cmake --install: $(cat "$T/diff")"
grep -v '^\./usr/' "$T/files" && fail "files outside /usr"
for f in ./usr/bin/harunire ./usr/bin/harunire-cli ./usr/share/harunire/sample.md4 \
         ./usr/share/harunire/ShinSeiSaki.dat ./usr/share/harunire/help/index.html \
         ./usr/share/applications/harunire.desktop ./usr/share/mime/packages/harunire.xml \
         ./usr/share/icons/hicolor/scalable/apps/harunire.svg ./usr/share/man/man1/harunire.1.gz \
         ./usr/share/man/man1/harunire-cli.1.gz ./usr/share/bash-completion/completions/harunire-cli \
         ./usr/share/doc/harunire/copyright; do
  grep -qx "$f" "$T/files" || fail "not in the package: $f"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$T/files" || fail "no AppStream metadata"
grep -q '^\./usr/share/harunire/samples/.*\.smp$' "$T/files" || fail "no sample devices"

# lintian: errors fail, warnings are listed.
lintian --no-tag-display-limit "$DEB" >"$T/lintian" 2>"$T/lintian.err"
grep '^E: ' "$T/lintian" && fail "lintian errors"
[ -s "$T/lintian" ] && echo "lintian:" && sed 's/^/  /' "$T/lintian"

# --- Installed -------------------------------------------------------------
# What holds these places now, to compare after the purge.
snapshot() {
  find /usr/bin /usr/share/applications /usr/share/mime /usr/share/icons/hicolor /usr/share/metainfo \
       /usr/share/man/man1 /usr/share/bash-completion /usr/share/doc /var/lib/dpkg/info 2>/dev/null | sort
}
snapshot >"$T/before"
INSTALLED=1
$SUDO dpkg -i "$DEB" >"$T/dpkg.log" 2>&1 ||
  fail "dpkg -i (dependencies missing? scripts/install-deps.sh installs them): $(tail -n 20 "$T/dpkg.log")"
dpkg-query -W -f='${Status}' harunire | grep -q "install ok installed" || fail "not installed"
[ "$(command -v harunire-cli)" = /usr/bin/harunire-cli ] || fail "harunire-cli is not /usr/bin/harunire-cli"

mkdir "$T/home" "$T/out" && chmod 777 "$T/home" "$T/out"
USER_ENV="HOME=$T/home XDG_CONFIG_HOME=$T/home/.config XDG_DATA_HOME=$T/home/.local/share"
# shellcheck disable=SC2086
env $USER_ENV /usr/bin/harunire-cli pdf /usr/share/harunire/sample.md4 "$T/out/sample.pdf" 2>"$T/err" ||
  fail "/usr/bin/harunire-cli pdf: $(cat "$T/err")"
pdfinfo "$T/out/sample.pdf" | grep -Eq '^Pages: +50$' || fail "the sample's PDF has not 50 pages"
pdftotext -f 46 -l 46 "$T/out/sample.pdf" - | grep -q '総合通信局' || fail "no bureau on the envelope"
# shellcheck disable=SC2086
got=$(env -u DISPLAY -u WAYLAND_DISPLAY $USER_ENV QT_QPA_PLATFORM=xcb /usr/bin/harunire --version 2>"$T/err") ||
  fail "harunire --version: $(cat "$T/err")"
[ "$got" = "harunire (ハルニレ4) $version" ] || fail "harunire --version: $got"
desktop-file-validate /usr/share/applications/harunire.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml >"$T/as" 2>&1 || fail "appstreamcli: $(cat "$T/as")"
[ "$(man -w harunire-cli)" = /usr/share/man/man1/harunire-cli.1.gz ] || fail "man -w harunire-cli: $(man -w harunire-cli 2>&1)"
[ "$(man -w harunire)" = /usr/share/man/man1/harunire.1.gz ] || fail "man -w harunire"
bash -c '. /usr/share/bash-completion/completions/harunire-cli && complete -p harunire-cli' >/dev/null ||
  fail "no bash completion for harunire-cli"
grep -q 'application/x-harunire-station:\*\.md4' /usr/share/mime/globs2 || fail "MIME database without *.md4"

# --- Purged ---------------------------------------------------------------
INSTALLED=""
$SUDO dpkg --purge harunire >"$T/purge.log" 2>&1 || fail "dpkg --purge: $(cat "$T/purge.log")"
dpkg-query -W -f='${Status}' harunire 2>/dev/null | grep -qv "not-installed" && fail "still known to dpkg"
while read -r f; do
  [ -e "${f#.}" ] && fail "left behind: ${f#.}"
done <"$T/files"
[ -e /usr/share/harunire ] && fail "left behind: /usr/share/harunire"
[ -e /usr/share/doc/harunire ] && fail "left behind: /usr/share/doc/harunire"
snapshot >"$T/after"
diff "$T/before" "$T/after" >"$T/diff" || fail "the purge left the system changed: $(cat "$T/diff")"
grep -q harunire /usr/share/mime/globs2 && fail "the MIME database still knows harunire"
grep -qs harunire /usr/share/applications/mimeinfo.cache && fail "mimeinfo.cache still names harunire"
echo "ok: package $(basename "$DEB") built, checked, installed, used and purged"
