#!/usr/bin/env python3
"""Writes the generated seeds of the fuzz corpora (fuzz/corpus/<harness>/):
one seed per section of the station file, one per printed document, one per
bureau, one per kind of rule, and settings with every kind of name, so that
fuzzing starts from inputs that reach every reader's paths.

The station seeds hold the lines of tests/data/full.md4 (a station with
every field set) whose values differ from those of a cleared record, so
each stays small and runs fast. Seeds written by hand stay as they are.

Usage: tools/make_fuzz_seeds.py   (from anywhere; rewrites only its own seeds)
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def catalog_size():
    """kDocumentCount as the catalog states it: the harness picks a document
    by the first byte modulo that count."""
    with open(os.path.join(ROOT, "src", "documents", "Catalog.h"), encoding="utf-8") as f:
        return int(re.search(r"kDocumentCount = (\d+);", f.read()).group(1))


DOCUMENTS = catalog_size()  # the catalog's documents 0..DOCUMENTS-1
BUREAUS = 11    # ShinseiArea 0..10

SECTIONS = [  # the section lines of the file, in order, and a name for each seed
    ("無線局免許状データファイル", "header"),
    ("申請書", "application"),
    ("無線事項書", "station-matters"),
    ("工事設計書", "design"),
    ("保証認定願書", "certification"),
    ("付属装置の諸元等", "attached-devices"),
    ("電波防護指針計算書", "protection"),
    ("送信機系統図", "block-diagrams"),
    ("月面反射通信計算書", "eme"),
]


# The sections each document draws from besides the application, by the
# catalog's numbers.
DRAWN_FROM = [
    (range(0, 8), ["station-matters"]),        # applications, reissue, abolition
    (range(8, 9), ["station-matters"]),        # the station matters sheet
    (range(9, 13), ["station-matters", "design"]),  # design sheets
    (range(13, 17), ["attached-devices"]),     # attached devices' particulars
    (range(17, 21), ["station-matters"]),      # notices, consent forms
    (range(21, 27), ["design", "certification", "attached-devices"]),  # certification
    (range(27, 28), ["attached-devices", "block-diagrams"]),
    (range(28, 33), ["design", "block-diagrams"]),  # transmitter block diagrams
    (range(33, 35), ["protection"]),
    (range(35, 43), ["eme"]),
    (range(43, 49), ["certification"]),        # envelopes
    (range(49, 50), ["protection"]),           # the field-strength drawing
]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def set_lines(station):
    """The section lines and the lines whose value is set (not empty, not 0)."""
    out = []
    for line in station.split(b"\r\n"):
        if line.startswith(b"'") or line[25:].strip() not in (b"", b"0"):
            out.append(line + b"\r\n")
    return out


def sections(lines):
    """The lines grouped by section: [(name, lines)]."""
    groups = []
    for line in lines:
        if line.startswith(b"'["):
            title = line[2:].split(b"]")[0].decode("cp932")
            name = dict(SECTIONS).get(title, "other")
            groups.append((name, [line]))
        elif groups:
            groups[-1][1].append(line)
    return groups


def main():
    full = set_lines(read(os.path.join(ROOT, "tests", "data", "full.md4")))
    whole = b"".join(full)

    # One seed per section for the readers of station files.
    for k, (name, lines) in enumerate(sections(full)):
        data = b"".join(lines)
        for harness in ("station_read", "station_roundtrip", "calculators"):
            write(harness, "section-%d-%s.md4" % (k, name), data)
        # The older reader on every section; the old numbering moves the
        # band rows and joins the transmitter lines.
        write("legacy_read", "section-%d-%s.mnd" % (k, name), data)

    # One seed per document: its number in the first byte, then the
    # application and the sections the document draws from.
    by_name = dict(sections(full))
    covered = sorted(doc for docs, _ in DRAWN_FROM for doc in docs)
    assert covered == list(range(DOCUMENTS)), "DRAWN_FROM must name every document once"
    for doc in range(DOCUMENTS):
        parts = ["application"] + next(p for docs, p in DRAWN_FROM if doc in docs)
        data = b"".join(b"".join(by_name[p]) for p in dict.fromkeys(parts))
        write("document_draw", "doc%02d-full.md4" % doc, bytes([doc]) + data)
    # And one drawn with the line-width divisor 3 (the first byte's second turn).
    write("document_draw", "doc28-divisor3.md4", bytes([28 + DOCUMENTS]) + b"".join(
        b"".join(by_name[p]) for p in ("application", "design", "block-diagrams")))

    # One seed per bureau: its index + 1 in the first byte, then the file.
    destinations = read(os.path.join(ROOT, "data", "ShinSeiSaki.dat"))
    for area in range(BUREAUS):
        write("destinations_read", "bureau-%02d.dat" % area, bytes([area + 1]) + destinations)

    # One seed per kind of rule value, with a repeated day and a comment.
    rules = {
        "yen": "FeeNewUpTo50W  2025-10-01  4,530  ' 総務省\r\nFeeNewUpTo50W  2022-05-17  4300\r\n"
               "SpuriousFeeBase  2024-04-01?  unknown\r\n",
        "number": "ProtectionDocumentOverW  2024-03-22  0.02\r\nOnlineAttachmentLimitMB  2020-01-01  3\r\n",
        "flag": "PaperLicence  2023-09-25  0\r\nJardSticker  2024-01-01  1\r\n",
        "choice": "TssGuarantee  2024-02-01  closing\r\nMattersSheet2019  2024-03-24  refused\r\n",
        "text": "ReplyCategory  2025-10-01  アマチュア局 免許事項証明書在中\r\n",
        "repeated-day": "PostageLetter50g  2024-10-01  110\r\nPostageLetter50g  2024-10-01  120\r\n",
    }
    for name, text in rules.items():
        write("rules_read", "kind-%s.dat" % name, text.encode("cp932"))

    # Settings: recent files, and names the file cannot hold as they are.
    write("settings_read", "recent-files.ini",
          "MenkyoData=/home/山田/局.md4\r\nRecentFile1=/home/山田/局.md4\r\nRecentFile2=/tmp/b.md4\r\n"
          .encode("cp932"))
    write("settings_read", "escaped-names.ini",
          b"MenkyoData=\r\nRecentFile1=\r\nMenkyoDataEscaped=/home/a%0Ab.md4\r\n"
          b"RecentFile1Escaped=/home/%8E%52%93%63.md4\r\nRecentFile3Escaped=%E2%98%83.md4\r\n")


if __name__ == "__main__":
    main()
