#include "platform/hud/FontCheck.h"

// The renderer's own reader, compiled in privately (static functions), so
// that the last check is the renderer's and no other copy is needed.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace sh {
namespace {

// Big-endian reads of a bounded range; every read is checked against it.
struct Span {
  const unsigned char* p = nullptr;
  size_t n = 0;
  bool has(size_t at, size_t len) const { return at <= n && len <= n - at; }
  uint16_t u16(size_t at) const { return static_cast<uint16_t>(p[at] << 8 | p[at + 1]); }
  int16_t s16(size_t at) const { return static_cast<int16_t>(u16(at)); }
  uint32_t u32(size_t at) const {
    return static_cast<uint32_t>(p[at]) << 24 | static_cast<uint32_t>(p[at + 1]) << 16 |
           static_cast<uint32_t>(p[at + 2]) << 8 | p[at + 3];
  }
  Span sub(size_t at, size_t len) const { return Span{p + at, len}; }
};

struct Checker {
  Span file;
  Span head, maxp, hhea, hmtx, loca, glyf, cmap;
  int glyphs = 0;
  bool longLoca = false;
  std::vector<uint32_t> offsets;  // glyph g is glyf[offsets[g], offsets[g + 1])
  std::vector<uint8_t> state;     // per glyph: 0 unchecked, 1 being checked, 2 sound
  std::vector<float> extent;      // per sound glyph: its largest coordinate
  std::vector<uint8_t> pointFlags;
  int current = 0;  // the simple glyph being checked
  std::string why;

  bool fail(const std::string& w) {
    why = w;
    return false;
  }

  bool directory() {
    if (!file.has(0, 12)) return fail("shorter than a font header");
    const uint32_t version = file.u32(0);
    if (version != 0x00010000u && version != 0x74727565u)  // 1.0 or 'true'
      return fail("not a TrueType font");
    const int tables = file.u16(4);
    if (!file.has(12, static_cast<size_t>(tables) * 16))
      return fail("table directory past the end");
    struct Want {
      const char* tag;
      Span* span;
    } want[] = {{"head", &head}, {"maxp", &maxp}, {"hhea", &hhea}, {"hmtx", &hmtx},
                {"loca", &loca}, {"glyf", &glyf}, {"cmap", &cmap}};
    for (int i = 0; i < tables; ++i) {
      const size_t rec = 12 + static_cast<size_t>(i) * 16;
      const uint32_t offset = file.u32(rec + 8), length = file.u32(rec + 12);
      if (!file.has(offset, length)) return fail("a table lies past the end");
      for (Want& w : want)
        if (std::equal(w.tag, w.tag + 4, file.p + rec)) *w.span = file.sub(offset, length);
    }
    for (const Want& w : want)
      if (!w.span->p) return fail(std::string("no ") + w.tag + " table");
    return true;
  }

  bool metrics() {
    if (!head.has(0, 54)) return fail("head table too short");
    if (head.u16(18) == 0) return fail("zero units per em");
    const int16_t locFormat = head.s16(50);
    if (locFormat != 0 && locFormat != 1) return fail("unknown loca format");
    longLoca = locFormat == 1;
    if (!maxp.has(0, 6)) return fail("maxp table too short");
    glyphs = maxp.u16(4);
    if (glyphs == 0) return fail("no glyphs");
    if (!hhea.has(0, 36)) return fail("hhea table too short");
    // The renderer divides a pixel height by ascender minus descender.
    if (hhea.s16(4) <= hhea.s16(6)) return fail("ascender not above descender");
    const int hMetrics = hhea.u16(34);
    if (hMetrics == 0 || hMetrics > glyphs) return fail("bad number of horizontal metrics");
    if (!hmtx.has(0,
                  4 * static_cast<size_t>(hMetrics) + 2 * static_cast<size_t>(glyphs - hMetrics)))
      return fail("hmtx table too short");
    const size_t entry = longLoca ? 4 : 2;
    if (!loca.has(0, entry * (static_cast<size_t>(glyphs) + 1)))
      return fail("loca table too short");
    offsets.resize(static_cast<size_t>(glyphs) + 1);
    for (int g = 0; g <= glyphs; ++g) {
      offsets[g] = longLoca ? loca.u32(entry * g) : 2u * loca.u16(entry * g);
      if (offsets[g] > glyf.n) return fail("a glyph lies past the glyf table");
      if (g > 0 && offsets[g] < offsets[g - 1]) return fail("glyph offsets out of order");
    }
    return true;
  }

  // A simple outline: contour ends, instructions, flags and coordinates must
  // all fit in the glyph's bytes.
  bool simpleGlyph(Span g, int contours) {
    size_t at = 10;
    if (!g.has(at, 2 * static_cast<size_t>(contours) + 2))
      return fail("glyph contours past its end");
    int points = 0, lastStart = 0;
    for (int c = 0; c < contours; ++c) {
      const int end = g.u16(at + 2 * c) + 1;
      if (end <= points) return fail("glyph contour ends out of order");
      lastStart = points;
      points = end;
    }
    at += 2 * static_cast<size_t>(contours);
    const size_t instructions = g.u16(at);
    at += 2;
    if (!g.has(at, instructions)) return fail("glyph instructions past its end");
    at += instructions;
    size_t xBytes = 0, yBytes = 0;
    uint8_t lastFlag = 0;
    pointFlags.clear();
    for (int i = 0; i < points;) {
      if (!g.has(at, 1)) return fail("glyph flags past its end");
      const uint8_t flag = g.p[at++];
      int repeat = 1;
      if (flag & 8) {
        if (!g.has(at, 1)) return fail("glyph flags past its end");
        repeat += g.p[at++];
      }
      const size_t xs = (flag & 2) ? 1 : (flag & 16) ? 0 : 2;
      const size_t ys = (flag & 4) ? 1 : (flag & 32) ? 0 : 2;
      const int used = std::min(repeat, points - i);
      pointFlags.insert(pointFlags.end(), static_cast<size_t>(used), flag);
      xBytes += xs * static_cast<size_t>(used);
      yBytes += ys * static_cast<size_t>(used);
      i += used;
      lastFlag = flag;
    }
    if (!g.has(at, xBytes + yBytes)) return fail("glyph coordinates past its end");
    // The largest coordinate, as the renderer decodes them (16-bit values).
    float largest = 0.0f;
    for (int axis = 0; axis < 2; ++axis) {
      const uint8_t shortBit = axis ? 4 : 2, sameBit = axis ? 32 : 16;
      int v = 0;
      for (uint8_t f : pointFlags) {
        if (f & shortBit) {
          v += (f & sameBit) ? g.p[at] : -g.p[at];
          at += 1;
        } else if (!(f & sameBit)) {
          v += g.s16(at);
          at += 2;
        }
        largest = std::max(largest, std::fabs(static_cast<float>(static_cast<int16_t>(v))));
      }
    }
    extent[current] = largest;
    // A last contour of one off-curve point makes the renderer look at the
    // point after it, past its array.
    if (lastStart == points - 1 && !(lastFlag & 1))
      return fail("glyph ends on a lone off-curve point");
    return true;
  }

  bool glyph(int index, int depth) {
    if (state[index] == 2) return true;
    if (state[index] == 1) return fail("glyph components loop");
    if (depth > 16) return fail("glyph components nest too deep");
    state[index] = 1;
    const Span g = glyf.sub(offsets[index], offsets[index + 1] - offsets[index]);
    if (g.n > 0) {
      if (!g.has(0, 10)) return fail("glyph header past its end");
      const int contours = g.s16(0);
      if (contours >= 0) {
        current = index;
        if (!simpleGlyph(g, contours)) return false;
      } else {
        float largest = 0.0f;
        size_t at = 10;
        for (bool more = true; more;) {
          if (!g.has(at, 4)) return fail("glyph component past its end");
          const uint16_t flags = g.u16(at);
          const int part = g.u16(at + 2);
          // The renderer handles only offsets, not matched points.
          if (!(flags & 2)) return fail("glyph component placed by matching points");
          const size_t args = at + 4;
          at = args + ((flags & 1) ? 4 : 2);
          const size_t scales = at;
          at += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
          if (!g.has(0, at)) return fail("glyph component past its end");
          if (part >= glyphs) return fail("glyph component names no glyph");
          if (!glyph(part, depth + 1)) return false;
          // Its transformed points must still fit the renderer's 16-bit vertices.
          const float dx = (flags & 1) ? g.s16(args) : static_cast<int8_t>(g.p[args]);
          const float dy = (flags & 1) ? g.s16(args + 2) : static_cast<int8_t>(g.p[args + 1]);
          float a = 1, b = 0, c = 0, d = 1;
          auto f2dot14 = [&](size_t k) {
            return static_cast<float>(g.s16(scales + 2 * k)) / 16384.0f;
          };
          if (flags & 8) {
            a = d = f2dot14(0);
          } else if (flags & 0x40) {
            a = f2dot14(0);
            d = f2dot14(1);
          } else if (flags & 0x80) {
            a = f2dot14(0), b = f2dot14(1), c = f2dot14(2), d = f2dot14(3);
          }
          const float m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
          const float e = extent[part];
          const float reach = std::max(m * ((std::fabs(a) + std::fabs(c)) * e + std::fabs(dx)),
                                       n * ((std::fabs(b) + std::fabs(d)) * e + std::fabs(dy)));
          if (!(reach < 32767.0f))
            return fail("glyph component placed outside the coordinate range");
          largest = std::max(largest, reach);
          more = flags & 0x20;
        }
        extent[index] = largest;
      }
    }
    state[index] = 2;
    return true;
  }

  bool outlines() {
    state.assign(static_cast<size_t>(glyphs), 0);
    extent.assign(static_cast<size_t>(glyphs), 0.0f);
    for (int g = 0; g < glyphs; ++g)
      if (!glyph(g, 0)) return false;
    return true;
  }

  // The character-map subtables the renderer may use to find glyphs.
  bool characterMap() {
    if (!cmap.has(0, 4)) return fail("cmap table too short");
    const int subtables = cmap.u16(2);
    if (!cmap.has(4, 8 * static_cast<size_t>(subtables))) return fail("cmap records past its end");
    for (int i = 0; i < subtables; ++i) {
      const uint32_t offset = cmap.u32(4 + 8 * static_cast<size_t>(i) + 4);
      if (!cmap.has(offset, 4)) return fail("cmap subtable past its end");
      const Span s = cmap.sub(offset, cmap.n - offset);
      switch (s.u16(0)) {
        case 0:
          if (!s.has(0, 262)) return fail("cmap format 0 too short");
          for (size_t c = 0; c < 256; ++c)
            if (s.p[6 + c] >= glyphs) return fail("cmap names a glyph that is not there");
          break;
        case 4: {
          if (!s.has(0, 14)) return fail("cmap format 4 too short");
          const size_t segs = s.u16(6) / 2;
          // The renderer's binary search steps by the header's search fields,
          // so they must be the ones the segment count implies.
          size_t pow2 = 1, log2 = 0;
          while (pow2 * 2 <= segs) pow2 *= 2, ++log2;
          if (segs == 0 || s.u16(8) != 2 * pow2 || s.u16(10) != log2 ||
              s.u16(12) != 2 * segs - 2 * pow2)
            return fail("cmap format 4 search fields do not fit its segments");
          const size_t ends = 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                       ranges = deltas + 2 * segs;
          if (!s.has(0, ranges + 2 * segs)) return fail("cmap format 4 segments past its end");
          // Sorted, separate segments (the binary search relies on it), and
          // every glyph id they give names a glyph (the renderer then reads
          // that glyph's metrics without checking).
          long previousEnd = -1;
          for (size_t k = 0; k < segs; ++k) {
            const uint16_t end = s.u16(ends + 2 * k), start = s.u16(starts + 2 * k);
            const uint16_t delta = s.u16(deltas + 2 * k), range = s.u16(ranges + 2 * k);
            if (start > end || start <= previousEnd) return fail("cmap format 4 segments unsorted");
            previousEnd = end;
            if (range == 0) {
              const long lo = (start + delta) & 0xFFFF, hi = lo + (end - start);
              if (hi >= glyphs && !(start == 0xFFFF && lo == 0))
                return fail("cmap names a glyph that is not there");
              continue;
            }
            const size_t first = ranges + 2 * k + range;
            if (!s.has(first, 2 * (static_cast<size_t>(end - start) + 1)))
              return fail("cmap format 4 glyph ids past its end");
            for (size_t c = 0; c <= static_cast<size_t>(end - start); ++c)
              if (s.u16(first + 2 * c) >= glyphs)
                return fail("cmap names a glyph that is not there");
          }
          break;
        }
        case 6: {
          if (!s.has(0, 10) || !s.has(10, 2 * static_cast<size_t>(s.u16(8))))
            return fail("cmap format 6 past its end");
          for (size_t c = 0; c < s.u16(8); ++c)
            if (s.u16(10 + 2 * c) >= glyphs) return fail("cmap names a glyph that is not there");
          break;
        }
        case 12:
        case 13: {
          if (!s.has(0, 16) || !s.has(16, 12 * static_cast<size_t>(s.u32(12))))
            return fail("cmap groups past its end");
          const bool constant = s.u16(0) == 13;
          for (size_t k = 0; k < s.u32(12); ++k) {
            const size_t at = 16 + 12 * k;
            const uint64_t first = s.u32(at), last = s.u32(at + 4), glyph = s.u32(at + 8);
            if (first > last) return fail("cmap groups unsorted");
            if (glyph + (constant ? 0 : last - first) >= static_cast<uint64_t>(glyphs))
              return fail("cmap names a glyph that is not there");
          }
          break;
        }
        default:
          break;  // formats the renderer does not read
      }
    }
    return true;
  }
};

}  // namespace

bool checkFont(const unsigned char* data, size_t size, std::string* why) {
  Checker c;
  c.file = Span{data, size};
  bool ok = c.directory() && c.metrics() && c.outlines() && c.characterMap();
  if (ok) {
    stbtt_fontinfo info;
    if (stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(&info, data, 0)) {
      ok = c.fail("the renderer refuses it");
    } else {
      // A font the renderer reads may still map none of the HUD's characters
      // (every label would be boxes): each one it draws must have a glyph.
      for (const unsigned* r = kFontRequiredCharacters; ok && r[0] != 0; r += 2)
        for (unsigned ch = r[0]; ok && ch <= r[1]; ++ch)
          if (stbtt_FindGlyphIndex(&info, static_cast<int>(ch)) == 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", ch);
            ok = c.fail(std::string("has no glyph for ") + code);
          }
    }
  }
  if (!ok && why) *why = c.why;
  return ok;
}

}  // namespace sh
