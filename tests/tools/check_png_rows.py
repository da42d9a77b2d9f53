#!/usr/bin/env python3
"""Every PNG of the program, its skins and its icons, stores its rows unfiltered, as
tools/skin/raster.py writes them: undoing row filters was nearly half of what reading the
pictures cost."""
import glob
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PICTURES = ("app/template/skin/*.png", "app/icons/*.png", "platform/controls/skin/*.png")
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def filtered_rows(data):
    """The number of rows of an 8-bit, non-interlaced PNG that carry a filter."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert depth == 8 and interlace == 0, "only 8-bit, non-interlaced pictures are written"
    raw = zlib.decompress(idat)
    stride = 1 + width * CHANNELS[colour_type]
    assert len(raw) == stride * height, "picture data of the wrong length"
    return sum(1 for y in range(height) if raw[y * stride] != 0)


def main() -> int:
    paths = sorted(p for pattern in PICTURES for p in glob.glob(os.path.join(ROOT, pattern)))
    failures = []
    for path in paths:
        with open(path, "rb") as picture:
            count = filtered_rows(picture.read())
        if count:
            failures.append(f"{os.path.relpath(path, ROOT)}: {count} filtered rows")
    for failure in failures:
        print(failure + ": run tools/draw_skin.py")
    if not paths:
        print("no pictures found")
    return 1 if failures or not paths else 0


if __name__ == "__main__":
    sys.exit(main())
