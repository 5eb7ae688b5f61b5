#!/usr/bin/python3
"""Puts 24-bit BMP pictures side by side, on white, into one PNG (no module beyond Python's own).

    bmp_to_png.py OUT.png IN.bmp [IN.bmp ...]
"""
import struct
import sys
import zlib

GAP = 16


def read_bmp(path):
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bottom_up = height > 0
    height = abs(height)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        source = height - 1 - y if bottom_up else y
        bgr = data[offset + source * stride: offset + source * stride + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return width, height, rows


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def main():
    out, inputs = sys.argv[1], [read_bmp(p) for p in sys.argv[2:]]
    width = sum(w for w, _, _ in inputs) + GAP * (len(inputs) - 1)
    height = max(h for _, h, _ in inputs)
    lines = []
    for y in range(height):
        line = bytearray(b"\0")
        for i, (w, h, rows) in enumerate(inputs):
            line += rows[y] if y < h else b"\xff" * (3 * w)
            if i + 1 < len(inputs):
                line += b"\xff" * (3 * GAP)
        lines.append(bytes(line))
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))
    open(out, "wb").write(png)


if __name__ == "__main__":
    main()
