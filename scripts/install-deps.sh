#!/bin/sh
# Installs what building, running and testing need on Debian (clang and
# its runtime with libFuzzer for the fuzz harnesses; the Debian packaging
# tools, the AppStream validator and man for the package and its manual
# pages); does nothing for packages already present. With package names
# as arguments it installs those instead (scripts/screenshots.sh).
set -e
PKGS="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
libgl-dev libgtest-dev googletest fonts-ipafont-mincho fonts-ipafont-gothic
cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils python3 xauth xvfb xdg-utils
desktop-file-utils shared-mime-info clang-format clang libclang-rt-dev
dpkg-dev file lintian appstream man-db groff-base"
[ $# -gt 0 ] && PKGS="$*"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
