#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zips a folder so that the same files always give the same bytes.

Usage: stable-zip.py FOLDER ZIP

Entries are sorted by name, each stamped with SOURCE_DATE_EPOCH (UTC) and
mode 0644, or 0755 for a program or folder, so neither the order the files
were made in, their times, the umask, the time zone nor the folder's own path
reaches the zip.
"""
import os
import sys
import time
import zipfile


def entries(folder):
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            yield os.path.relpath(path, folder).replace(os.sep, "/"), path


def main(folder, out):
    # Zip times are two-second local times from 1980 on; UTC stands for local.
    epoch = max(int(os.environ["SOURCE_DATE_EPOCH"]), 315532800)
    stamp = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(out, "w") as archive:
        for name, path in sorted(entries(folder)):
            is_folder = os.path.isdir(path)
            info = zipfile.ZipInfo(name + "/" if is_folder else name, stamp)
            info.create_system = 3
            executable = is_folder or os.access(path, os.X_OK)
            info.external_attr = ((0o40755 if is_folder else 0o100755 if executable else 0o100644) << 16) | (
                0x10 if is_folder else 0)
            if is_folder:
                archive.writestr(info, b"")
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as source:
                    archive.writestr(info, source.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1], sys.argv[2])
