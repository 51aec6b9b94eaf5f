#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a translation file is unfinished or a translation loses what
the program fills in or the keyboard reaches: a placeholder (%1..%99, %n) or
an accelerator (a single &).

    check_ts_finished.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text.replace("%%", "")))


def accelerators(text):
    return text.replace("&&", "").count("&")


def problems_of(path):
    found = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing", "vanished", "obsolete"):
                found.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    found.append(f"{where}: empty translation")
                elif placeholders(form) != placeholders(source):
                    found.append(f"{where}: placeholders {placeholders(form)} in {form!r}, "
                                 f"the original has {placeholders(source)}")
                elif accelerators(form) != accelerators(source):
                    found.append(f"{where}: {form!r} has {accelerators(form)} accelerator(s), "
                                 f"the original {accelerators(source)}")
    return found


def main(paths):
    found = [problem for path in paths for problem in problems_of(path)]
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
