#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Debian changelog from the AppStream metainfo's release notes.

Usage: debian-changelog.py VERSION METAINFO

One entry for each release up to VERSION, newest first, each with its date
and the paragraphs of its description, so the notes are written once.
"""
import email.utils
import sys
import textwrap
import xml.etree.ElementTree as ElementTree
from datetime import datetime, timezone

MAINTAINER = "A Zentrix developers <maintainers@azentrix.org>"


def version_key(version):
    return tuple(int(part) for part in version.split("."))


def main(version, metainfo):
    releases = ElementTree.parse(metainfo).getroot().findall("releases/release")
    entries = [r for r in releases if version_key(r.get("version")) <= version_key(version)]
    if not any(r.get("version") == version for r in entries):
        sys.exit(f"no <release> for {version} in {metainfo}")
    for release in sorted(entries, key=lambda r: version_key(r.get("version")), reverse=True):
        print(f"zentrix ({release.get('version')}-1) unstable; urgency=medium\n")
        for paragraph in release.findall("description/p"):
            text = " ".join(paragraph.text.split())
            print(textwrap.fill(text, width=78, initial_indent="  * ", subsequent_indent="    "))
        day = datetime.strptime(release.get("date"), "%Y-%m-%d").replace(tzinfo=timezone.utc)
        print(f"\n -- {MAINTAINER}  {email.utils.format_datetime(day)}\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1], sys.argv[2])
