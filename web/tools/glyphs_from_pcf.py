#!/usr/bin/env python3
"""Writes devices/web/glyph_rows.cpp: the 8 x 13 bitmaps of the code page 437
glyphs, taken from the public-domain misc-fixed 8x13 font of Debian's
xfonts-base package (/usr/share/fonts/X11/misc/8x13.pcf.gz).

Run by hand when the glyph set changes:
    python3 web/tools/glyphs_from_pcf.py > devices/web/glyph_rows.cpp
The box-drawing, block and shade characters are drawn as shapes by the
rasterizer, so the font's versions of them are not used."""
import gzip
import struct
import sys

FONT = "/usr/share/fonts/X11/misc/8x13.pcf.gz"
# Pictures shown for codes 1-31 and 127, then the glyphs of 128-255.
LOW = "\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C" \
      "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC"


def glyph_of(code):
    if code == 0 or code == 32 or code == 255:
        return None
    if 1 <= code <= 31:
        return ord(LOW[code - 1])
    if code == 127:
        return 0x2302
    return ord(bytes([code]).decode("cp437"))


def tables(data):
    assert data[:4] == b"\x01fcp"
    (count,) = struct.unpack_from("<i", data, 4)
    out = {}
    for i in range(count):
        kind, fmt, size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
        out[kind] = (fmt, offset)
    return out


def reader(data, offset):
    (fmt,) = struct.unpack_from("<i", data, offset)
    order = ">" if fmt & 4 else "<"
    return fmt, order, offset + 4


def main():
    data = gzip.open(FONT).read()
    t = tables(data)
    # Accelerators: the font's ascent.
    fmt, order, p = reader(data, t.get(256, t.get(2))[1])
    ascent, descent = struct.unpack_from(order + "ii", data, p + 8)
    # Metrics.
    fmt, order, p = reader(data, t[4][1])
    metrics = []
    if fmt & 0x100:
        (n,) = struct.unpack_from(order + "h", data, p)
        p += 2
        for i in range(n):
            lb, rb, w, a, d = (b - 0x80 for b in data[p + 5 * i:p + 5 * i + 5])
            metrics.append((lb, rb, a, d))
    else:
        (n,) = struct.unpack_from(order + "i", data, p)
        p += 4
        for i in range(n):
            lb, rb, w, a, d, _ = struct.unpack_from(order + "hhhhhH", data, p + 12 * i)
            metrics.append((lb, rb, a, d))
    # Bitmaps.
    fmt, order, p = reader(data, t[8][1])
    (n,) = struct.unpack_from(order + "i", data, p)
    offsets = struct.unpack_from(order + "%di" % n, data, p + 4)
    bits_start = p + 4 + 4 * n + 16
    pad = 1 << (fmt & 3)
    msb_bit = bool(fmt & 8)
    # Encodings.
    efmt, eorder, p = reader(data, t[32][1])
    min2, max2, min1, max1, _default = struct.unpack_from(eorder + "hhhhh", data, p)
    p += 10

    def index_of(cp):
        b1, b2 = cp >> 8, cp & 0xFF
        if not (min1 <= b1 <= max1 and min2 <= b2 <= max2):
            return None
        (g,) = struct.unpack_from(eorder + "H", data, p + 2 * ((b1 - min1) * (max2 - min2 + 1) + (b2 - min2)))
        return None if g == 0xFFFF else g

    rows_of = []
    missing = []
    for code in range(256):
        rows = [0] * 13
        cp = glyph_of(code)
        g = index_of(cp) if cp is not None else None
        if cp is not None and g is None:
            missing.append(code)
        if g is not None:
            lb, rb, a, d = metrics[g]
            width = rb - lb
            stride = ((width + 7) // 8 + pad - 1) // pad * pad
            base = bits_start + offsets[g]
            for y in range(a + d):
                row = ascent - a + y
                for x in range(width):
                    byte = data[base + y * stride + x // 8]
                    bit = (byte >> (7 - x % 8)) & 1 if msb_bit else (byte >> (x % 8)) & 1
                    if bit and 0 <= row < 13 and 0 <= lb + x < 8:
                        rows[row] |= 0x80 >> (lb + x)
        rows_of.append(rows)
    if missing:
        sys.stderr.write("no glyph for codes %s\n" % missing)
    w = sys.stdout.write
    w("// The 8 x 13 glyph bitmaps of code page 437, one byte per row (bit 7 is the\n")
    w("// left pixel), from the public-domain misc-fixed 8x13 font (\"Public domain\n")
    w("// font. Share and enjoy.\"). Written by web/tools/glyphs_from_pcf.py.\n")
    w('#include "glyph_rows.hpp"\n\nnamespace orbitry::kit::web {\n\n')
    w("const std::array<std::array<std::uint8_t, kGlyphRows>, 256> kGlyphRowsOf = {{\n")
    for code, rows in enumerate(rows_of):
        w("    {{%s}},  // %d\n" % (", ".join("0x%02X" % r for r in rows), code))
    w("}};\n\n}  // namespace orbitry::kit::web\n")


main()
