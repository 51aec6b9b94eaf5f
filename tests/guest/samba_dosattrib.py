#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Samba's own reading and writing of the user.DOSATTRIB value of a file.

  samba_dosattrib.py read PATH         prints the attribute word as 0x%x
  samba_dosattrib.py write PATH WORD   stores WORD as Samba does (version 5)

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
    if len(sys.argv) == 3 and sys.argv[1] == "read":
        read(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3], 0))
    else:
        sys.exit(__doc__)
