#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads tarnwick-scan --findings output with Python's own csv and json
modules and prints one canonical line per record, in the order given:

    VERDICT <TAB> PATH-AS-HEX <TAB> REASON-AS-HEX <TAB> TARGET-AS-HEX <TAB> ARGUMENTS-AS-HEX

A field the record leaves empty (or null) is "-". Exits with 1 and a message
when the output breaks the format's rules.

    findings_output_peer.py csv|json nl|nul < output
"""
import base64
import csv
import io
import json
import sys

VERDICTS = {"decoy", "payload", "misleading name", "hidden by the virus", "meant to be hidden"}
CSV_HEADER = ["verdict", "path", "reason", "target", "arguments", "working_directory",
              "icon_location", "icon_index"]


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def hexed(value):
    return value.hex() if value else "-"


def records(data, terminator, record_end):
    if terminator == "nul":
        if data and not data.endswith(b"\0"):
            fail("the last record does not end with NUL")
        return data.split(b"\0")[:-1]
    if data and not data.endswith(record_end):
        fail("the output does not end with %r" % record_end)
    return data.split(record_end)[:-1]


def json_bytes(record, name):
    """The exact bytes of a member: from name_base64 where the text is not UTF-8."""
    if name + "_base64" in record:
        raw = base64.b64decode(record[name + "_base64"], validate=True)
        if raw.decode("utf-8", "replace") != record[name]:
            fail("%s and %s_base64 disagree" % (name, name))
        return raw
    value = record.get(name)
    return None if value is None else value.encode("utf-8")


def main():
    fmt, terminator = sys.argv[1], sys.argv[2]
    data = sys.stdin.buffer.read()
    out = []
    if fmt == "json":
        for raw in records(data, terminator, b"\n"):
            record = json.loads(raw.decode("utf-8"))
            if record["verdict"] not in VERDICTS:
                fail("unknown verdict %r" % record["verdict"])
            for key in ("target", "arguments", "working_directory", "icon_location",
                        "icon_index"):
                if key not in record:
                    fail("no %s in %r" % (key, record))
            out.append([record["verdict"], hexed(json_bytes(record, "path")),
                        hexed(json_bytes(record, "reason")), hexed(json_bytes(record, "target")),
                        hexed(json_bytes(record, "arguments"))])
    elif fmt == "csv":
        if terminator == "nul":
            rows = [next(csv.reader(io.StringIO(r.decode("utf-8", "surrogateescape"), newline="")))
                    for r in records(data, terminator, b"\r\n")]
        else:
            text = data.decode("utf-8", "surrogateescape")
            rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
        if not rows or rows[0] != CSV_HEADER:
            fail("no header row")
        for row in rows[1:]:
            if len(row) != len(CSV_HEADER) or row[0] not in VERDICTS:
                fail("bad row %r" % row)
            encoded = [field.encode("utf-8", "surrogateescape") for field in row]
            out.append([row[0], hexed(encoded[1]), hexed(encoded[2]), hexed(encoded[3]),
                        hexed(encoded[4])])
    else:
        fail("unknown format " + fmt)
    for line in out:
        print("\t".join(line))


main()
