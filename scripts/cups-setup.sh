#!/bin/sh
# Makes a local print spooler with a PDF printer "HarunirePDF" available for
# the tests: installs CUPS and cups-pdf when missing, starts cupsd when it is
# not running and adds the queue. Its PDFs land in $HARUNIRE_PDF_OUT
# (default /var/spool/cups-pdf/HarunirePDF). Safe to run repeatedly.
set -e
QUEUE=HarunirePDF
OUT=${HARUNIRE_PDF_OUT:-/var/spool/cups-pdf/$QUEUE}
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo

need=""
for p in cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $need
fi

# No service manager here: run the daemon directly.
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $SUDO mkdir -p /run/cups
  $SUDO cupsd
  i=0
  while ! lpstat -r 2>/dev/null | grep -q "is running"; do
    i=$((i + 1)); [ $i -gt 50 ] && { echo "cups-setup: cupsd did not start" >&2; exit 1; }
    sleep 0.2
  done
fi

# cups-pdf reads cups-pdf-<instance>.conf for the device URI cups-pdf:/<instance>.
$SUDO mkdir -p "$OUT"
$SUDO chmod 1777 "$OUT"
$SUDO sh -c "printf 'Out %s\nAnonDirName %s\nUserPrefix \nLabel 1\n' '$OUT' '$OUT' > /etc/cups/cups-pdf-$QUEUE.conf"

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
  PPD=""
  for f in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd; do
    [ -f "$f" ] && { PPD=$f; break; }
  done
  if [ -n "$PPD" ]; then
    $SUDO lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -P "$PPD" -o PageSize=A4
  else
    MODEL=$(lpinfo -m 2>/dev/null | grep -i 'cups-pdf' | head -n 1 | cut -d' ' -f1)
    $SUDO lpadmin -p "$QUEUE" -E -v "cups-pdf:/$QUEUE" -m "${MODEL:-lsb/usr/cups-pdf/CUPS-PDF_opt.ppd}" -o PageSize=A4
  fi
fi
$SUDO cupsenable "$QUEUE" 2>/dev/null || true
$SUDO cupsaccept "$QUEUE" 2>/dev/null || true
echo "cups-setup: queue $QUEUE ready, output in $OUT"
