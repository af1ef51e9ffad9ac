/*
 * Assembles the tables of a minimal TrueType font one by one, then writes a directory followed by
 * the table bodies. Numbers go through the nested Bytes writer, which stores them high byte first
 * as the format requires. Sizes and offsets in one table describe bytes in another, so glyf, loca,
 * maxp and hhea have to be changed together.
 */
#pragma once
// A TrueType file made in memory for the font tests: glyph 0 empty, glyph 1 one contour
// drawn from the given points (font units, 1000 an em), each on the curve.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fonttest {

class TinyFont {
 public:
  static std::string Make(const std::vector<std::pair<int, int>>& contour) {
    std::vector<Table> tables;
    // glyf: an empty glyph 0, then glyph 1.
    Bytes glyf;
    std::int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // Without points glyf stays empty, so glyph 1 has no outline either.
    if (!contour.empty()) {
      // Starts from the first point, not from 0, so a contour between x 100 and 600 keeps 100 as
      // its minimum.
      xMin = xMax = static_cast<std::int16_t>(contour[0].first);
      yMin = yMax = static_cast<std::int16_t>(contour[0].second);
      for (auto [x, y] : contour) {
        xMin = std::min<std::int16_t>(xMin, static_cast<std::int16_t>(x));
        xMax = std::max<std::int16_t>(xMax, static_cast<std::int16_t>(x));
        yMin = std::min<std::int16_t>(yMin, static_cast<std::int16_t>(y));
        yMax = std::max<std::int16_t>(yMax, static_cast<std::int16_t>(y));
      }
      glyf.I16(1).I16(xMin).I16(yMin).I16(xMax).I16(yMax);
      glyf.U16(static_cast<std::uint16_t>(contour.size() - 1));  // end point of the contour
      glyf.U16(0);                                               // no instructions
      for (std::size_t i = 0; i < contour.size(); ++i) glyf.U8(1);  // on curve, 16-bit deltas
      int px = 0, py = 0;
      // Coordinates are stored as steps from the previous point: x 100, 100, 600, 600 is written
      // as 100, 0, 500, 0. Both the points and the steps must fit in 16 bits.
      for (auto [x, y] : contour) glyf.I16(static_cast<std::int16_t>(x - px)), px = x;
      for (auto [x, y] : contour) glyf.I16(static_cast<std::int16_t>(y - py)), py = y;
      while (glyf.data.size() % 4) glyf.U8(0);
    }
    // Taken after the padding: four points give 34 bytes, rounded up to 36.
    const auto glyphEnd = static_cast<std::uint32_t>(glyf.data.size());
    tables.push_back({"glyf", glyf});
    Bytes head;
    head.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0).U16(1000);
    head.U32(0).U32(0).U32(0).U32(0);  // created, modified
    head.I16(xMin).I16(yMin).I16(xMax).I16(yMax).U16(0).U16(8).I16(2).I16(1).I16(0);  // long loca
    tables.push_back({"head", head});
    Bytes hhea;
    hhea.U32(0x00010000).I16(800).I16(-200).I16(0).U16(1000).I16(0).I16(0).I16(1000);
    hhea.I16(1).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0).U16(2);
    tables.push_back({"hhea", hhea});
    Bytes hmtx;
    hmtx.U16(500).I16(0).U16(500).I16(xMin);
    tables.push_back({"hmtx", hmtx});
    Bytes loca;
    // One entry more than there are glyphs, each glyph ending where the next begins. Glyph 0 runs
    // from 0 to 0 and is empty; glyph 1 runs from 0 to the end.
    loca.U32(0).U32(0).U32(glyphEnd);
    tables.push_back({"loca", loca});
    Bytes maxp;
    maxp.U32(0x00010000).U16(2).U16(64).U16(1).U16(0).U16(0).U16(2).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0);
    tables.push_back({"maxp", maxp});
    // cmap: format 4 mapping 'A' to glyph 1.
    Bytes cmap;
    // The subtable starts at byte 12, after 4 bytes of header and an 8-byte record.
    cmap.U16(0).U16(1).U16(3).U16(1).U32(12);
    // The 32 is the subtable's length in bytes: seven values here and nine on the next line, two
    // bytes each.
    cmap.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
    // The delta is added to the character code: 65 - 64 = 1. The closing segment at 0xFFFF adds 1
    // and wraps to glyph 0.
    cmap.U16('A').U16(0xFFFF).U16(0).U16('A').U16(0xFFFF).I16(static_cast<std::int16_t>(1 - 'A')).I16(1).U16(0).U16(0);
    tables.push_back({"cmap", cmap});
    // Readers may search the directory by tag, so it has to be in order.
    std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });

    Bytes out;
    const auto n = static_cast<std::uint16_t>(tables.size());
    // The search fields suit four to seven tables. With the seven here, 4 * 16 = 64 and the rest
    // is 112 - 64 = 48.
    out.U32(0x00010000).U16(n).U16(64).U16(2).U16(static_cast<std::uint16_t>(n * 16 - 64));
    // The bodies begin after the 12-byte header and 16 bytes for each table: 124 for seven.
    std::uint32_t offset = 12 + 16u * n;
    for (const Table& t : tables) {
      for (char c : t.tag) out.U8(static_cast<std::uint8_t>(c));
      out.U32(0).U32(offset).U32(static_cast<std::uint32_t>(t.bytes.data.size()));
      // The directory gives the true length, but the next table starts at a multiple of four: head
      // has 54 bytes and takes 56. The padding in the loop below must match this.
      offset += static_cast<std::uint32_t>((t.bytes.data.size() + 3) & ~std::size_t{3});
    }
    for (const Table& t : tables) {
      out.data.insert(out.data.end(), t.bytes.data.begin(), t.bytes.data.end());
      while (out.data.size() % 4) out.U8(0);
    }
    return std::string(out.data.begin(), out.data.end());
  }

 private:
  struct Bytes {
    std::vector<char> data;
    Bytes& U8(std::uint8_t v) {
      data.push_back(static_cast<char>(v));
      return *this;
    }
    // High byte first: 0x1234 is written as 0x12, 0x34.
    Bytes& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v >> 8)).U8(static_cast<std::uint8_t>(v)); }
    Bytes& I16(std::int16_t v) { return U16(static_cast<std::uint16_t>(v)); }
    Bytes& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v >> 16)).U16(static_cast<std::uint16_t>(v)); }
  };
  struct Table {
    // Must have exactly four characters, since the directory counts on 16-byte records.
    std::string tag;
    Bytes bytes;
  };
};

}  // namespace fonttest
