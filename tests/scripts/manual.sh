#!/bin/sh
# The manual pages harunire(1) and harunire-cli(1) as built: man renders
# them without a warning, and they list exactly the commands and options of
# the programs' --help, each number option with its range and step, so the
# pages cannot drift from what the programs take.
set -u
BUILD=$(dirname "$HARUNIRE_BIN")
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man is missing (scripts/install-deps.sh installs it)"

for page in harunire harunire-cli; do
  f="$BUILD/man/$page.1.gz"
  [ -s "$f" ] || fail "$f not built"
  for width in 60 80 120; do
    LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l "$f" >"$T/$page.txt" 2>"$T/$page.err" ||
      fail "man -l $page: $(cat "$T/$page.err")"
    [ -s "$T/$page.err" ] && fail "man -l $page, $width columns, warns: $(cat "$T/$page.err")"
  done
  grep -q '^名前' "$T/$page.txt" || fail "$page: no 名前 section"
done

export CLI="$HARUNIRE_BIN/harunire-cli" APP="$HARUNIRE_BIN/harunire" MAN="$BUILD/man"
python3 - <<'PY' || fail "manual pages differ from --help"
import gzip, os, re, subprocess, sys

def help_of(*args):
    return subprocess.run(list(args) + ["--help"], capture_output=True, check=True,
                          env={"LC_ALL": "C.UTF-8"}).stdout.decode()

def help_sections(text):
    """{heading: {term: description}} of a help text."""
    out, heading = {}, None
    for line in text.splitlines():
        if line and not line.startswith(" ") and line.endswith(":"):
            heading = re.sub(r"（.*）", "", line[:-1])
            out[heading] = {}
        elif heading and line.startswith("      "):
            out[heading][term] += line.strip()
        elif heading and line.startswith("  "):
            term = line.strip()
            out[heading][term] = ""
    return out

def plain(roff):
    return re.sub(r"\\f[BIR]", "", roff).replace("\\:", "").replace("\\-", "-").replace("\\e", "\\").replace("\\&", "")

def man_sections(page):
    """{(section, subsection): {term: text}} of a manual page."""
    out, key, term = {}, None, None
    lines = gzip.open(os.path.join(os.environ["MAN"], page + ".1.gz"), "rt").read().splitlines()
    for k, line in enumerate(lines):
        if line.startswith(".SH "):
            key, term = (line[4:].strip('"'), None), None
            out.setdefault(key, {})
        elif line.startswith(".SS "):
            key, term = (key[0], plain(line[4:].strip('"'))), None
            out.setdefault(key, {})
        elif line == ".TP":
            term = plain(lines[k + 1].replace(".B ", "", 1))
            out[key][term] = ""
        elif term and key and not line.startswith(".") and lines[k - 1] != ".TP":
            out[key][term] += plain(line)
    return out

bad = []
def same(what, man, helped):
    if set(man) != set(helped):
        bad.append("%s: manual %s, help %s" % (what, sorted(man), sorted(helped)))

cli, app = os.environ["CLI"], os.environ["APP"]
top = help_sections(help_of(cli))
page = man_sections("harunire-cli")
commands = {t.split(" ")[0]: t for t in top["コマンド"]}
same("commands", {k[1] for k in page if k[0] == "コマンド" and k[1]}, set(commands.values()))
same("common options", page[("共通オプション", None)], top["共通オプション"])
for name, heading in commands.items():
    own = help_sections(help_of(cli, name))
    entries = page.get(("コマンド", heading), {})
    same(name + " options", entries, own.get("オプション", {}))
    for term, text in own.get("オプション", {}).items():
        rng = re.search(r"[-0-9.]+〜[-0-9.]+[^、]*、[0-9.]+ 刻み", text)
        if rng and rng.group(0) not in entries.get(term, ""):
            bad.append("%s %s: the manual lacks %s" % (name, term, rng.group(0)))
    if "封筒のオプション" in own:
        same(name + " envelope options", page[("封筒のオプション", None)], own["封筒のオプション"])
same("harunire options", man_sections("harunire")[("オプション", None)],
     help_sections(help_of(app))["オプション"])
for b in bad:
    print(b)
sys.exit(1 if bad else 0)
PY
echo "ok: manual pages render and match --help"
