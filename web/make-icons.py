#!/usr/bin/env python3
"""Draws the home-screen icons (a green field under a sky, a red tractor wheel) as PNG files."""
import struct
import sys
import zlib


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(size):
    rows = []
    cx, cy, r = size * 0.5, size * 0.62, size * 0.2
    for y in range(size):
        row = []
        for x in range(size):
            if y < size * 0.45:
                c = (126, 190, 235)
            elif (y // max(1, size // 16)) % 2 == 0:
                c = (92, 150, 60)
            else:
                c = (74, 128, 46)
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d < r:
                c = (200, 40, 30) if d > r * 0.55 else (240, 200, 60)
            if abs(d - r) < size * 0.015:
                c = (40, 30, 25)
            row.extend(c)
        rows.append(row)
    return png(size, size, rows)


if __name__ == "__main__":
    out = sys.argv[1]
    for size in (192, 512):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(icon(size))
