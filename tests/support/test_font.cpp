/*
 * Builds a minimal TrueType font in memory and makes it a typeface. Each requested code point maps
 * through a format 12 cmap to a square glyph of its own, and glyph 0, .notdef, is empty. Bytes
 * appends big-endian fields. The tables are laid out after a directory that gives each one's
 * checksum, and each is padded to four bytes. testTypeface passes the result to the default font
 * manager.
 */
#include "support/test_font.h"

#include <algorithm>
#include <map>

#include "tramu/data.h"
#include "tramu/fontmgr.h"
#include "tramu/interop.h"

namespace tramu_test {

namespace {

class Bytes {
public:
    // Big-endian: the high byte goes first, and byte keeps only the low eight bits, so u16(0x1234)
    // appends 0x12 then 0x34.
    Bytes& u16(uint32_t v) { return byte(v >> 8).byte(v); }
    Bytes& u32(uint32_t v) { return u16(v >> 16).u16(v & 0xFFFF); }
    Bytes& zeros(size_t n) {
        fData.insert(fData.end(), n, 0);
        return *this;
    }
    Bytes& append(const std::vector<uint8_t>& more) {
        fData.insert(fData.end(), more.begin(), more.end());
        return *this;
    }
    std::vector<uint8_t>& data() { return fData; }

private:
    Bytes& byte(uint32_t v) {
        fData.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    std::vector<uint8_t> fData;
};

// Works on a copy zero-padded to a multiple of four and adds it up as big-endian 32-bit words,
// wrapping modulo 2^32. A 5-byte table is summed as 8 bytes.
uint32_t checksum(std::vector<uint8_t> table) {
    table.resize((table.size() + 3) & ~size_t{3}, 0);
    uint32_t sum = 0;
    for (size_t i = 0; i < table.size(); i += 4) {
        sum += uint32_t{table[i]} << 24 | uint32_t{table[i + 1]} << 16 | uint32_t{table[i + 2]} << 8 | table[i + 3];
    }
    return sum;
}

// Every record is platform 3, encoding 1, language 0x409, for name ids 1, 2, 4 and 6. The map
// keeps them sorted by id. Each byte of text becomes one UTF-16BE code unit.
std::vector<uint8_t> nameTable(const std::string& family) {
    const std::map<uint16_t, std::string> names = {{1, family}, {2, "Regular"}, {4, family}, {6, "TestFont"}};
    Bytes table, strings;
    // String offsets count from the storage area, which starts after 6 header bytes and 12 bytes
    // per record: 54 bytes for four names.
    table.u16(0).u16(static_cast<uint32_t>(names.size())).u16(static_cast<uint32_t>(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        table.u16(3).u16(1).u16(0x409).u16(id).u16(static_cast<uint32_t>(text.size() * 2))
                .u16(static_cast<uint32_t>(strings.data().size()));
        for (char c : text) strings.u16(static_cast<uint8_t>(c));
    }
    return table.append(strings.data()).data();
}

}  // namespace

std::vector<uint8_t> makeTestFont(const std::string& family, std::vector<char32_t> codePoints) {
    // cmap groups must be in ascending order, and sorting also gives glyph i + 1 to the i-th
    // smallest code point.
    std::sort(codePoints.begin(), codePoints.end());
    const uint32_t glyphCount = static_cast<uint32_t>(codePoints.size()) + 1;  // .notdef has no outline

    Bytes glyf, loca;
    // loca is in long form (head's indexToLocFormat is 1), and its two leading zero offsets give
    // .notdef no bytes.
    loca.u32(0).u32(0);
    for (size_t i = 1; i < glyphCount; ++i) {
        // One clockwise square: 4 on-curve points, coordinates as 16-bit deltas.
        glyf.u16(1).u16(100).u16(0).u16(900).u16(700).u16(3).u16(0);
        // Four flag bytes of 0x01 mean on-curve with 16-bit coordinates. The x deltas 100, 0, 800,
        // 0 and y deltas 0, 700, 0, -700 give the corners (100,0), (100,700), (900,700), (900,0).
        glyf.u16(0x0101).u16(0x0101);
        glyf.u16(100).u16(0).u16(800).u16(0);
        glyf.u16(0).u16(700).u16(0).u16(static_cast<uint16_t>(-700));
        loca.u32(static_cast<uint32_t>(glyf.data().size()));
    }

    Bytes cmap;
    // One encoding record, platform 3 encoding 10. Its subtable sits at offset 12: the 4-byte
    // header plus the 8-byte record.
    cmap.u16(0).u16(1).u16(3).u16(10).u32(12);
    // The length is 16 header bytes plus 12 per single-code-point group, so three code points give
    // 52.
    cmap.u16(12).u16(0).u32(static_cast<uint32_t>(16 + 12 * codePoints.size())).u32(0)
            .u32(static_cast<uint32_t>(codePoints.size()));
    for (size_t i = 0; i < codePoints.size(); ++i) {
        cmap.u32(codePoints[i]).u32(codePoints[i]).u32(static_cast<uint32_t>(i + 1));
    }

    Bytes head, hhea, hmtx, maxp, post;
    head.u32(0x00010000).u32(0x00010000).u32(0).u32(0x5F0F3CF5).u16(0x000B).u16(1000).zeros(16)
            .u16(100).u16(0).u16(900).u16(700).u16(0).u16(8).u16(2).u16(1).u16(0);
    // numberOfHMetrics is the glyph count, matching the one hmtx pair written per glyph.
    hhea.u32(0x00010000).u16(800).u16(static_cast<uint16_t>(-200)).u16(0).u16(1000).u16(0).u16(0).u16(900)
            .u16(1).u16(0).u16(0).zeros(8).u16(0).u16(glyphCount);
    for (uint32_t i = 0; i < glyphCount; ++i) hmtx.u16(1000).u16(100);
    // Points and contours of the largest glyph, no composites, two zones, no instructions.
    maxp.u32(0x00010000).u16(glyphCount).u16(4).u16(1).u16(0).u16(0).u16(2).zeros(2 * 8);
    // post version 3 carries no glyph names.
    post.u32(0x00030000).u32(0).u16(static_cast<uint16_t>(-100)).u16(50).u32(0).zeros(16);

    // Directory entries are listed in ascending tag order.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> tables = {
            {"cmap", cmap.data()}, {"glyf", glyf.data()}, {"head", head.data()}, {"hhea", hhea.data()},
            {"hmtx", hmtx.data()}, {"loca", loca.data()}, {"maxp", maxp.data()}, {"name", nameTable(family)},
            {"post", post.data()}};
    Bytes font;
    const uint32_t n = static_cast<uint32_t>(tables.size());
    // searchRange 128 and entrySelector 3 hold for 8 to 15 tables. With nine tables, rangeShift is
    // 144 - 128 = 16.
    font.u32(0x00010000).u16(n).u16(128).u16(3).u16(n * 16 - 128);
    // Data starts after the 12-byte header and 16 bytes per entry. Each offset grows by the table
    // length rounded up to four, matching the padding appended below.
    uint32_t offset = 12 + 16 * n;
    for (const auto& [tag, data] : tables) {
        font.u32(uint32_t(tag[0]) << 24 | uint32_t(tag[1]) << 16 | uint32_t(tag[2]) << 8 | uint32_t(tag[3]))
                .u32(checksum(data)).u32(offset).u32(static_cast<uint32_t>(data.size()));
        offset += (static_cast<uint32_t>(data.size()) + 3) & ~3u;
    }
    for (const auto& [tag, data] : tables) font.append(data).zeros(((data.size() + 3) & ~size_t{3}) - data.size());
    return font.data();
}

Ref testTypeface(const std::string& family, const std::vector<char32_t>& codePoints) {
    const std::vector<uint8_t> bytes = makeTestFont(family, codePoints);
    const int64_t data = org_brondel_skia_Data__1nMakeFromBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size()));
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    Ref typeface(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), data, 0));
    // The byte data handle goes through its finaliser once the typeface is made. Only the typeface
    // Ref is returned.
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Data__1nGetFinalizer(), data);
    return typeface;
}

}  // namespace tramu_test
