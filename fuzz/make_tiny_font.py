#!/usr/bin/env python3
"""Writes fuzz/corpus/font/tiny.ttf: the smallest TrueType font that holds every
structure the HUD's font check walks (a simple glyph with two contours and
repeated flags, a composite glyph, a format 4 and a format 12 character map).
Run from the repository root."""
import struct

def simple_glyph(contours):
    pts = [p for c in contours for p in c]
    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
    out = struct.pack('>hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack('>H', end)
    out += struct.pack('>H', 0)  # no instructions
    # on-curve points, 2-byte deltas; the first flag repeated for the rest
    out += bytes([0x01 | 0x08, len(pts) - 1])
    px = py = 0
    dx = b''; dy = b''
    for x, y in pts:
        dx += struct.pack('>h', x - px); dy += struct.pack('>h', y - py)
        px, py = x, y
    return out + dx + dy

def composite_glyph(part):
    hdr = struct.pack('>hhhhh', -1, 0, 0, 600, 700)
    return hdr + struct.pack('>HHhh', 0x0001 | 0x0002, part, 50, 0)  # words, xy values

glyphs = [b'',
          simple_glyph([[(100, 0), (500, 0), (500, 700), (100, 700)],
                        [(200, 100), (200, 600), (400, 600), (400, 100)]]),
          composite_glyph(1)]
glyf = b''; loca = []
for g in glyphs:
    loca.append(len(glyf))
    glyf += g + b'\0' * (len(g) % 2)
loca.append(len(glyf))
n = len(glyphs)

head = struct.pack('>IIIIHHqqhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                   0, 0, 600, 700, 0, 8, 2, 1, 0)
hhea = struct.pack('>IhhhHhhhhhhhhhhhH', 0x00010000, 800, -200, 0, 600, 0, 0, 600, 1, 0, 0,
                   0, 0, 0, 0, 0, n)
maxp = struct.pack('>IH', 0x00005000, n)
hmtx = b''.join(struct.pack('>Hh', 600, 0) for _ in range(n))
loca_t = b''.join(struct.pack('>I', o) for o in loca)
# format 4: every character the font check requires (printable ASCII, the
# degree and minus signs) -> glyph 1, but '8' -> glyph 2 through the glyph id
# array, and the end segment
seg = [(0x20, 0x37, 1 - 0x20, 0), (0x38, 0x38, 0, 1), (0x39, 0x7E, 1 - 0x39, 0),
       (0xB0, 0xB0, 1 - 0xB0, 0), (0x2212, 0x2212, 1 - 0x2212, 0), (0xFFFF, 0xFFFF, 1, 0)]
segs = len(seg)
ends = b''.join(struct.pack('>H', s[1]) for s in seg)
starts = b''.join(struct.pack('>H', s[0]) for s in seg)
deltas = b''.join(struct.pack('>H', s[2] & 0xFFFF) for s in seg)
ranges = b''
for i, s in enumerate(seg):
    ranges += struct.pack('>H', 2 * (segs - i) if s[3] else 0)
ids = struct.pack('>H', 2)
sr = 2 * 2 ** (segs.bit_length() - 1)
f4body = struct.pack('>HHHH', 2 * segs, sr, segs.bit_length() - 1, 2 * segs - sr)
f4body += ends + b'\0\0' + starts + deltas + ranges + ids
f4 = struct.pack('>HHH', 4, 6 + len(f4body), 0) + f4body
f12 = struct.pack('>HHIII', 12, 0, 28, 0, 1) + struct.pack('>III', 0x2212, 0x2212, 1)
# the renderer takes the last Unicode subtable it finds: format 4 here
cmap = struct.pack('>HH', 0, 2) + struct.pack('>HHI', 3, 10, 20 + len(f4)) + \
       struct.pack('>HHI', 3, 1, 20) + f4 + f12

tables = sorted({'head': head, 'hhea': hhea, 'maxp': maxp, 'hmtx': hmtx, 'loca': loca_t,
                 'glyf': glyf, 'cmap': cmap}.items())
out = struct.pack('>IHHHH', 0x00010000, len(tables), 64, 2, len(tables) * 16 - 64)
offset = 12 + 16 * len(tables)
body = b''
for tag, data in tables:
    out += struct.pack('>4sIII', tag.encode(), 0, offset + len(body), len(data))
    body += data + b'\0' * (-len(data) % 4)
open('fuzz/corpus/font/tiny.ttf', 'wb').write(out + body)
