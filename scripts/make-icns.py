#!/usr/bin/env python3
"""Packs PNG pictures into an Apple icon file (.icns).

usage: make-icns.py OUTPUT.icns PICTURE.png...

Each PNG must be square, 128, 256, 512 or 1024 pixels wide; the icon format
carries such PNGs as they are, in entries named after their size.
"""
import struct
import sys

ENTRY_TYPES = {128: b"ic07", 256: b"ic08", 512: b"ic09", 1024: b"ic10"}
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(data):
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    entries = b""
    for path in argv[2:]:
        with open(path, "rb") as f:
            data = f.read()
        width, height = png_size(data)
        if width != height or width not in ENTRY_TYPES:
            sys.exit(f"{path}: {width}x{height} is not an icon size")
        entries += ENTRY_TYPES[width] + struct.pack(">I", 8 + len(data)) + data
    with open(argv[1], "wb") as f:
        f.write(b"icns" + struct.pack(">I", 8 + len(entries)) + entries)


if __name__ == "__main__":
    main(sys.argv)
