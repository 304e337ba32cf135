#!/usr/bin/env python3
"""Makes the manual page harunire-cli(1) from its template and the program's
own help, so the commands and options it lists are those the program takes.

    make-manual.py HARUNIRE-CLI TEMPLATE OUTPUT

The help is a sequence of sections: a heading line ending in ":" at the
left edge, entries "  TERM" and their lines "      text" below them.
"""
import re
import subprocess
import sys


def run_help(program, *args):
    out = subprocess.run([program, *args, "--help"], check=True, capture_output=True,
                         env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
    return out.stdout.decode("utf-8")


def sections(text):
    """{heading: [(term, [lines])]} and the text before the first heading."""
    result, heading, intro = {}, None, []
    for line in text.splitlines():
        if line and not line.startswith(" ") and line.rstrip().endswith(":"):
            heading = line.rstrip()[:-1]
            heading = re.sub(r"（.*）$", "", heading)
            result[heading] = []
        elif heading is None:
            intro.append(line)
        elif line.startswith("      "):
            result[heading][-1][1].append(line.strip())
        elif line.startswith("  "):
            result[heading].append((line.strip(), []))
    return result, intro


def roff(text):
    """Text as roff: backslashes and dashes escaped, no control character first.
    groff breaks a Japanese line after 、。） only before another Japanese
    letter; \\: lets it break before a Latin word there too."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    text = re.sub(r"([、。）：])(?=[!-~])", r"\1\\:", text)
    return "\\&" + text if text[:1] in (".", "'") else text


def term(text):
    """"--ratio R" → bold option, italic value; "-h, --help" → both bold."""
    names, _, value = text.partition(" ") if not text.startswith("-h,") else (text, "", "")
    out = ", ".join("\\fB" + roff(n.strip()) + "\\fR" for n in names.split(","))
    return out + (" \\fI" + roff(value) + "\\fR" if value else "")


def entries(items):
    lines = []
    for t, body in items:
        lines += [".TP", term(t)]
        for k, b in enumerate(body):
            if k:
                lines.append(".br")
            lines.append(roff(b))
    return lines


def example(command_line):
    return [".RS", ".nf", roff(command_line), ".fi", ".RE"]


def main():
    program, template, output = sys.argv[1:4]
    top, _ = sections(run_help(program))
    out = [".SH コマンド"]
    envelope = None
    for name_args, body in top["コマンド"]:
        name = name_args.split(" ")[0]
        own, intro = sections(run_help(program, name))
        usage = next(l for l in intro if l.startswith("使い方: "))[len("使い方: "):]
        out += [".SS \"" + roff(name_args) + "\"", roff(body[0]), ".PP", roff(usage)]
        if "オプション" in own:
            out += entries(own["オプション"])
        if "封筒のオプション" in own:
            envelope = own["封筒のオプション"]
        out += [".PP", "例:"] + example(own["例"][0][0])
    out += [".SH 共通オプション", "どのコマンドにも使えます。"] + entries(top["共通オプション"])
    if envelope:
        out += [".SH 封筒のオプション",
                "封筒を印刷するコマンドで使えます（印刷の設定の窓と同じ値）。"] + entries(envelope)
    with open(template, encoding="utf-8") as f:
        page = f.read()
    marker = ".\\\" @COMMANDS@\n"
    if marker not in page:
        sys.exit("make-manual: no @COMMANDS@ line in " + template)
    with open(output, "w", encoding="utf-8") as f:
        f.write(page.replace(marker, "\n".join(out) + "\n"))


if __name__ == "__main__":
    main()
