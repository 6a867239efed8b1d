#!/usr/bin/env python3
"""Packs a zip again with its members sorted by name, each with the same
header fields (time, modes, extra fields) and data: cpack writes them in
the order the filesystem lists the staged files.

Usage: sort-zip.py ZIP
"""
import os
import sys
import zipfile


def main():
    path = sys.argv[1]
    with zipfile.ZipFile(path) as archive:
        members = [(info, archive.read(info)) for info in archive.infolist()]
    members.sort(key=lambda member: member[0].filename)
    sorted_path = path + ".sorted"
    with zipfile.ZipFile(sorted_path, "w") as archive:
        for info, data in members:
            archive.writestr(info, data, compress_type=info.compress_type)
    os.replace(sorted_path, path)


if __name__ == "__main__":
    main()
