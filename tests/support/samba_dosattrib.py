#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Samba's own reading of user.DOSATTRIB values, for the tests.

Each argument is one value, hex-encoded. For each, one line:
    VERSION ATTRIB TEXT   the record's version (65535 for text alone), the
                          attribute word Samba takes from the value (0x%x; 0
                          where valid_flags says the record's word does not
                          count) and the hex string in it, its bytes
                          hex-encoded since it may hold white space ("-" when
                          empty)
    error REASON          Samba cannot decode the value
Exit status 3 when python3-samba is not installed.
"""
import sys

try:
    from samba.dcerpc import xattr
    from samba.ndr import ndr_unpack
except ImportError:
    print("python3-samba is not installed", file=sys.stderr)
    sys.exit(3)

XATTR_DOSINFO_ATTRIB = 0x1

for argument in sys.argv[1:]:
    try:
        # smbd decodes with ndr_pull_struct_blob, which leaves bytes after the record alone.
        value = ndr_unpack(xattr.DOSATTRIB, bytes.fromhex(argument), allow_remaining=True)
    except Exception as error:  # NDR errors come as RuntimeError with a code and a text
        print("error", str(error).replace("\n", " "))
        continue
    info = value.info
    attrib = info.attrib
    # As smbd's parse_dos_attribute_blob: versions 3 to 5 carry valid_flags.
    if value.version in (3, 4, 5) and not info.valid_flags & XATTR_DOSINFO_ATTRIB:
        attrib = 0
    print(value.version, "0x%x" % attrib, value.attrib_hex.encode().hex() or "-")
