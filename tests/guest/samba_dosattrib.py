#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Samba's own reading and writing of the user.DOSATTRIB value of a file.

  samba_dosattrib.py read PATH...                  prints each attribute word as 0x%x, one a line
  samba_dosattrib.py write PATH WORD [PATH WORD]...  stores each WORD as Samba does (version 5)

Several files a call: starting Python is the slow part in an emulated machine.

The tests use it as the peer: the decoding is Samba's, not ours.
"""
import os
import sys

import samba.ndr
from samba.dcerpc import xattr


def read(path):
    blob = os.getxattr(path, xattr.XATTR_DOSATTRIB_NAME_S3, follow_symlinks=False)
    value = samba.ndr.ndr_unpack(xattr.DOSATTRIB, blob)
    print("0x%x" % value.info.attrib)


def write(path, word):
    info = xattr.DosInfo5()
    info.valid_flags = xattr.XATTR_DOSINFO_ATTRIB
    info.attrib = word
    value = xattr.DOSATTRIB()
    value.attrib_hex = ""
    value.version = 5
    value.info = info
    os.setxattr(path, xattr.XATTR_DOSATTRIB_NAME_S3, samba.ndr.ndr_pack(value),
                follow_symlinks=False)


if __name__ == "__main__":
    args = sys.argv[2:]
    if len(sys.argv) > 2 and sys.argv[1] == "read":
        for path in args:
            read(path)
    elif len(sys.argv) > 2 and sys.argv[1] == "write" and len(args) % 2 == 0:
        for path, word in zip(args[0::2], args[1::2]):
            write(path, int(word, 0))
    else:
        sys.exit(__doc__)
