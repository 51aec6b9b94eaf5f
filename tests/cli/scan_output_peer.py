#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads tarnwick-scan's standard output with Python's own csv and json
modules and prints what it says, one canonical line per record, sorted:

    KIND <TAB> PATH-AS-HEX <TAB> SIZE <TAB> UNIX-SECONDS <TAB> ATTRIBUTES

A field the format does not carry is "-". Exits with 1 and a message when the
output breaks the format's rules (RFC 4180 for csv, JSON for json, the time
rules of both).

    scan_output_peer.py line|path|csv|json nl|nul < output

The drive list (--drives) in csv and json is read as drives-csv and
drives-json, one line per volume in the order given:

    LABEL-AS-HEX <TAB> MOUNT-POINT-AS-HEX <TAB> FILE-SYSTEM-AS-HEX <TAB> true|false|unknown
"""
import base64
import csv
import datetime
import io
import json
import sys
import time

KINDS = {"normal", "system", "directory"}
LINE_KINDS = {
    "HIDDEN NORMAL FILE,": "normal",
    "HIDDEN SYSTEM FILE,": "system",
    "HIDDEN DIRECTORY  ,": "directory",
}


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def split_records(data, terminator, record_end):
    """Records of a NUL-ended stream; the whole text for line-ended ones."""
    if terminator == "nul":
        if data and not data.endswith(b"\0"):
            fail("the last record does not end with NUL")
        return data.split(b"\0")[:-1]
    if data and not data.endswith(record_end):
        fail("the output does not end with %r" % record_end)
    return None


def iso_seconds(text):
    """Seconds of an ISO 8601 time that carries the local zone's offset."""
    when = datetime.datetime.fromisoformat(text)
    if when.utcoffset() is None:
        fail("no UTC offset in %r" % text)
    local = datetime.datetime.fromtimestamp(when.timestamp()).astimezone()
    # An offset of no whole minutes is written as the same instant in UTC.
    whole_minutes = local.utcoffset().total_seconds() % 60 == 0
    if when.utcoffset() != (local.utcoffset() if whole_minutes else datetime.timedelta(0)):
        fail("%r does not carry the local offset %s" % (text, local.utcoffset()))
    return int(when.timestamp())


def line_records(data, terminator):
    if terminator == "nul":
        texts = split_records(data, terminator, b"\n")
    else:
        split_records(data, terminator, b"\n")
        texts = data.split(b"\n")[:-1]
    out = []
    for raw in texts:
        text = raw.decode("utf-8", "surrogateescape")
        kind = LINE_KINDS.get(text[:19])
        if kind is None:
            fail("unknown kind in %r" % text)
        path, size, modified = text[19:].rsplit(",", 2)
        seconds = int(time.mktime(time.strptime(modified, "%m/%d/%Y %I:%M %S %p")))
        out.append((kind, path.encode("utf-8", "surrogateescape"), size, str(seconds), "-"))
    return out


def path_records(data, terminator):
    texts = split_records(data, terminator, b"\n")
    if texts is None:
        texts = data.split(b"\n")[:-1]
    return [("-", raw, "-", "-", "-") for raw in texts]


CSV_HEADER = ["kind", "path", "size", "modified", "attributes"]


def text_cell(field):
    """A text cell's bytes: the program puts an apostrophe before a cell that
    a spreadsheet would run as a formula (and before one that begins with an
    apostrophe), so one leading apostrophe is dropped."""
    if field.startswith("'"):
        field = field[1:]
    elif field[:1] in ("=", "+", "-", "@", "\t", "\r"):
        fail("a cell a spreadsheet runs as a formula: %r" % field)
    return field.encode("utf-8", "surrogateescape")


def csv_records(data, terminator):
    chunks = split_records(data, terminator, b"\r\n")
    text = data.decode("utf-8", "surrogateescape")
    if chunks is None:
        rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
        lineterminator = "\r\n"
    else:
        rows = []
        for chunk in chunks:
            parsed = list(csv.reader(io.StringIO(chunk.decode("utf-8", "surrogateescape"),
                                                 newline=""), strict=True))
            if len(parsed) != 1:
                fail("a NUL-ended record holds %d rows" % len(parsed))
            rows.append(parsed[0])
        lineterminator = "\0"
    # The same rows written by Python's own writer must give the same bytes;
    # fields are quoted by the RFC's rule whatever ends the records.
    again = io.StringIO(newline="")
    writer = csv.writer(again, lineterminator="\r\n")
    for row in rows:
        writer.writerow(row)
        if lineterminator != "\r\n":
            again.seek(again.tell() - 2)
            again.truncate()
            again.write(lineterminator)
    if again.getvalue() != text:
        fail("not written as RFC 4180 writes it:\n%r\n%r" % (text, again.getvalue()))
    if not rows or rows[0] != CSV_HEADER:
        fail("header row missing: %r" % (rows[:1],))
    out = []
    for row in rows[1:]:
        if len(row) != 5 or row[0] not in KINDS:
            fail("bad row %r" % row)
        seconds = str(iso_seconds(row[3])) if row[3] else "-"
        out.append((row[0], text_cell(row[1]), row[2], seconds, row[4]))
    return out


def json_records(data, terminator):
    chunks = split_records(data, terminator, b"\n")
    if chunks is None:
        chunks = data.split(b"\n")[:-1]
    out = []
    for chunk in chunks:
        # JSON text is UTF-8: a record that is not cannot be read by any peer.
        record = json.loads(chunk.decode("utf-8"))
        if set(record) - {"path_base64"} != {"kind", "path", "size", "modified", "attributes"}:
            fail("unexpected members in %r" % record)
        if record["kind"] not in KINDS:
            fail("bad kind in %r" % record)
        if "path_base64" in record:
            path = base64.b64decode(record["path_base64"], validate=True)
            try:
                path.decode("utf-8")
                fail("path_base64 given for a UTF-8 path: %r" % record)
            except UnicodeDecodeError:
                pass
        else:
            path = record["path"].encode("utf-8")
        modified = record["modified"]
        seconds = str(iso_seconds(modified)) if modified is not None else "-"
        if not isinstance(record["size"], int) or not isinstance(record["attributes"], int):
            fail("size and attributes must be numbers: %r" % record)
        out.append((record["kind"], path, str(record["size"]), seconds,
                    str(record["attributes"])))
    return out


DRIVE_HEADER = ["label", "mount_point", "file_system", "hides_hidden_entries"]


def text_member(record, name):
    """A text member's bytes: from name_base64 where the text is not UTF-8."""
    if name + "_base64" in record:
        raw = base64.b64decode(record[name + "_base64"], validate=True)
        try:
            raw.decode("utf-8")
            fail("%s_base64 given for UTF-8 text: %r" % (name, record))
        except UnicodeDecodeError:
            return raw
    return record[name].encode("utf-8")


def drive_records(data, terminator, fmt):
    if fmt == "csv":
        chunks = split_records(data, terminator, b"\r\n")
        if chunks is None:
            rows = list(csv.reader(io.StringIO(data.decode("utf-8", "surrogateescape"),
                                               newline=""), strict=True))
        else:
            rows = [next(csv.reader(io.StringIO(c.decode("utf-8", "surrogateescape"),
                                                newline=""), strict=True)) for c in chunks]
        if not rows or rows[0] != DRIVE_HEADER:
            fail("drive header row missing: %r" % (rows[:1],))
        out = []
        for row in rows[1:]:
            if len(row) != 4 or row[3] not in ("true", "false", ""):
                fail("bad drive row %r" % row)
            out.append([text_cell(field) for field in row[:3]] +
                       [row[3] or "unknown"])
        return out
    chunks = split_records(data, terminator, b"\n")
    if chunks is None:
        chunks = data.split(b"\n")[:-1]
    out = []
    for chunk in chunks:
        record = json.loads(chunk.decode("utf-8"))
        names = {k for k in record if not k.endswith("_base64")}
        hides = record.get("hides_hidden_entries")
        if names != set(DRIVE_HEADER) or not (hides is None or isinstance(hides, bool)):
            fail("unexpected drive record %r" % record)
        out.append([text_member(record, n) for n in DRIVE_HEADER[:3]] +
                   ["unknown" if hides is None else "true" if hides else "false"])
    return out


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("nl", "nul"):
        fail(__doc__)
    if sys.argv[1] in ("drives-csv", "drives-json"):
        data = sys.stdin.buffer.read()
        for label, mount, fs, hides in drive_records(data, sys.argv[2], sys.argv[1][7:]):
            print("\t".join([label.hex(), mount.hex(), fs.hex(), hides]))
        return
    readers = {"line": line_records, "path": path_records, "csv": csv_records,
               "json": json_records}
    if sys.argv[1] not in readers:
        fail(__doc__)
    records = readers[sys.argv[1]](sys.stdin.buffer.read(), sys.argv[2])
    for kind, path, size, seconds, attributes in sorted(records):
        print("\t".join([kind, path.hex(), size, seconds, attributes]))


main()
