// The interop helpers checked in process: conversions on their boundaries, the index
// converter, host text repair, the shared release, owned-pointer vectors and the abort helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "interop/abort.h"
#include "interop/containers.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "interop/utf16_index_converter.h"
#include "support/child.h"
#include "support/fenced_text.h"
#include "tramu/interop.h"

using namespace tramu;

namespace {

uint32_t bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

// The count picks how the eight floats are read: 1 gives one radius for every corner on both axes,
// 2 gives an x and y pair shared by all corners, 4 gives one circular radius per corner, and 8
// gives an x and y per corner. Corners go upper left, upper right, lower right, lower left.
TEST(ToRRect, CountSelectsTheRadiiLayout) {
    const float r[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case { int32_t count; SkVector ul, ur, lr, ll; };
    // For count 4 the lower right corner takes r[2] on both axes, giving {3, 3}. For count 8 it
    // takes r[4] and r[5], giving {5, 6}.
    for (Case c : {Case{1, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, Case{2, {1, 2}, {1, 2}, {1, 2}, {1, 2}},
                   Case{4, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, Case{8, {1, 2}, {3, 4}, {5, 6}, {7, 8}}}) {
        const SkRRect rr = toRRect(0, 0, 100, 50, r, c.count);
        EXPECT_EQ(rr.rect(), SkRect::MakeWH(100, 50)) << c.count;
        EXPECT_EQ(rr.radii(SkRRect::kUpperLeft_Corner), c.ul) << c.count;
        EXPECT_EQ(rr.radii(SkRRect::kUpperRight_Corner), c.ur) << c.count;
        EXPECT_EQ(rr.radii(SkRRect::kLowerRight_Corner), c.lr) << c.count;
        EXPECT_EQ(rr.radii(SkRRect::kLowerLeft_Corner), c.ll) << c.count;
    }
}

// The radii pointer is null, so every count outside 1, 2, 4 and 8, negative included, must return
// before reading it. The result also drops the given rectangle, not only the corners.
TEST(ToRRect, OtherCountsGiveTheEmptyRRectWithoutReadingRadii) {
    for (int32_t count : {0, 3, 5, 6, 7, 9, -1}) {
        const SkRRect rr = toRRect(10, 20, 30, 40, nullptr, count);
        EXPECT_TRUE(rr.isEmpty()) << count;
        EXPECT_EQ(rr.rect(), SkRect::MakeEmpty()) << count;
    }
}

// The int packs slant from bit 24 up, width in bits 16 to 23 and weight in the low 16 bits, as the
// shifted cases build it. So 0x00050190 holds width 5 and weight 400.
TEST(FontStyle, ClampsEachFieldAndRoundTrips) {
    struct Case { uint32_t packed; int weight, width; SkFontStyle::Slant slant; };
    // Each field is clamped: a width of 0 rises to 1, weight 3000 falls to 1000, width 255 falls
    // to 9, and slant 3 becomes oblique.
    for (Case c : {Case{0, 0, 1, SkFontStyle::kUpright_Slant},
                   Case{0x00050190, 400, 5, SkFontStyle::kUpright_Slant},
                   Case{(3u << 24) | (255u << 16) | 3000u, 1000, 9, SkFontStyle::kOblique_Slant},
                   Case{(1u << 24) | (7u << 16) | 700u, 700, 7, SkFontStyle::kItalic_Slant}}) {
        const SkFontStyle style = toFontStyle(static_cast<int32_t>(c.packed));
        EXPECT_EQ(style.weight(), c.weight);
        EXPECT_EQ(style.width(), c.width);
        EXPECT_EQ(style.slant(), c.slant);
    }
    // Skia's default style packs to width 5, weight 400 and upright. 0x010702BC unpacks to italic,
    // width 7 and weight 700, and packs back unchanged.
    EXPECT_EQ(fromFontStyle(SkFontStyle()), 0x00050190);
    EXPECT_EQ(fromFontStyle(toFontStyle(0x010702BC)), 0x010702BC);
}

// Without the top bit of the first word, the two words are a filter mode and a mipmap mode: here 1
// is linear and 2 is linear.
TEST(SamplingOptions, FilterModesOrCubic) {
    const SkSamplingOptions linear = toSamplingOptions(1, 2);
    EXPECT_EQ(linear, SkSamplingOptions(SkFilterMode::kLinear, SkMipmapMode::kLinear));
    EXPECT_FALSE(linear.useCubic);

    const float third = 1.0f / 3;
    // The top bit of the first word selects cubic sampling and sits where B's sign bit would be;
    // the word's other bits carry B. Filter and mipmap then come back as nearest and none.
    const SkSamplingOptions mitchell =
            toSamplingOptions(static_cast<int32_t>(0x80000000u | bits(third)), static_cast<int32_t>(bits(third)));
    EXPECT_TRUE(mitchell.useCubic);
    EXPECT_EQ(mitchell.cubic.B, third);
    EXPECT_EQ(mitchell.cubic.C, third);
    EXPECT_EQ(mitchell.filter, SkFilterMode::kNearest);
    EXPECT_EQ(mitchell.mipmap, SkMipmapMode::kNone);

    // C travels in a full word of its own, so a negative C such as -0.5 keeps its sign.
    const SkSamplingOptions negativeC =
            toSamplingOptions(static_cast<int32_t>(0x80000000u | bits(third)), static_cast<int32_t>(bits(-0.5f)));
    EXPECT_EQ(negativeC.cubic.B, third);
    EXPECT_EQ(negativeC.cubic.C, -0.5f);
}

TEST(OptionalInputs, NullGivesNothingAndValuesKeepTheirOrder) {
    EXPECT_EQ(toMatrix(nullptr), nullptr);
    EXPECT_EQ(toM44(nullptr), nullptr);
    EXPECT_EQ(toIRect(nullptr), nullptr);
    EXPECT_EQ(toSurfaceProps(nullptr), nullptr);

    // The nine floats are read row by row: element 1 is the x skew, 2 the x translation, 3 the y
    // skew and 7 the second perspective entry.
    const float m9[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto matrix = toMatrix(m9);
    EXPECT_EQ(matrix->getScaleX(), 1);
    EXPECT_EQ(matrix->getSkewX(), 2);
    EXPECT_EQ(matrix->getTranslateX(), 3);
    EXPECT_EQ(matrix->getSkewY(), 4);
    EXPECT_EQ(matrix->getPerspY(), 8);

    float m16[16];
    // With m16[i] = i, a row-major reading puts 4 * r + c at row r, column c. The two loops check
    // that along the first row and the last column.
    for (int i = 0; i < 16; ++i) m16[i] = static_cast<float>(i);
    auto m44 = toM44(m16);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(m44->rc(0, c), c);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(m44->rc(r, 3), 4 * r + 3);

    EXPECT_EQ(toRect(nullptr), nullptr);
    const float fr[4] = {0.5f, 1, 2, 3};
    EXPECT_EQ(*toRect(fr), SkRect::MakeLTRB(0.5f, 1, 2, 3));

    const int32_t ir[4] = {-1, 2, 30, 40};
    EXPECT_EQ(*toIRect(ir), SkIRect::MakeLTRB(-1, 2, 30, 40));

    const int32_t props[2] = {1, 2};  // device-independent fonts, BGR horizontal
    auto surfaceProps = toSurfaceProps(props);
    EXPECT_EQ(surfaceProps->flags(), 1u);
    EXPECT_EQ(surfaceProps->pixelGeometry(), kBGR_H_SkPixelGeometry);
}

TEST(Strings, NullIsEmptyAndVectorsKeepOrder) {
    // Null text becomes an empty string. A null entry inside an array becomes an empty element in
    // its own place, so later entries keep their indices.
    EXPECT_TRUE(toSkString(nullptr).isEmpty());
    const char* texts[3] = {"one", nullptr, "three"};
    const std::vector<SkString> v = toSkStringVector(texts, 3);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_STREQ(v[0].c_str(), "one");
    EXPECT_TRUE(v[1].isEmpty());
    EXPECT_STREQ(v[2].c_str(), "three");
    // A null array yields an empty vector whatever the count, and so does a count of zero.
    EXPECT_TRUE(toSkStringVector(nullptr, 5).empty());
    EXPECT_TRUE(toSkStringVector(texts, 0).empty());
}

TEST(ShaperFeatures, WidenStartAndEndBySignExtension) {
    // The third field is the start and the fourth the end. Sign extension carries the start of -1
    // to SIZE_MAX, the all-ones size_t.
    const ShapingFeatureRecord records[2] = {{0x6B65726E, 1, 0, 10}, {0x6C696761, 0, -1, 7}};
    const std::vector<SkShaper::Feature> f = toShaperFeatures(records, 2);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].tag, 0x6B65726Eu);
    EXPECT_EQ(f[0].end, 10u);
    EXPECT_EQ(f[1].start, SIZE_MAX);
    EXPECT_TRUE(toShaperFeatures(nullptr, 0).empty());
}

TEST(Outputs, WriteTheHostRecords) {
    float rect[4] = {};
    // Rectangles go out as left, top, right, bottom. A null destination is skipped with no write.
    copyRectToHost(SkRect::MakeLTRB(1, 2, 3, 4), rect);
    EXPECT_EQ(std::vector<float>(rect, rect + 4), (std::vector<float>{1, 2, 3, 4}));
    copyRectToHost(SkRect::MakeLTRB(9, 9, 9, 9), nullptr);  // writes nothing

    float point[2] = {};
    copyPointToHost({5, 6}, point);
    EXPECT_EQ(point[0], 5);
    EXPECT_EQ(point[1], 6);

    const float radii[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    float rr[12] = {};
    // A rounded rectangle fills twelve floats: its rectangle, then the eight radii in the corner
    // order toRRect reads. This round trip therefore returns the input radii.
    copyRRectToHost(toRRect(0, 0, 100, 100, radii, 8), rr);
    EXPECT_EQ(std::vector<float>(rr, rr + 12), (std::vector<float>{0, 0, 100, 100, 1, 2, 3, 4, 5, 6, 7, 8}));

    int32_t length[2];
    // The length goes out as two ints: the value's float bits in the first and the unit's enum
    // value in the second.
    copySVGLengthToHost(SkSVGLength(2.5f, SkSVGLength::Unit::kPX), length);
    EXPECT_EQ(static_cast<uint32_t>(length[0]), bits(2.5f));
    EXPECT_EQ(length[1], static_cast<int32_t>(SkSVGLength::Unit::kPX));

    int32_t ratio[2];
    SkSVGPreserveAspectRatio par;
    par.fAlign = SkSVGPreserveAspectRatio::kNone;
    par.fScale = SkSVGPreserveAspectRatio::kSlice;
    // Both fields go out as plain ints: kNone writes 0x10 and kSlice writes 1.
    copyPreserveAspectRatioToHost(par, ratio);
    EXPECT_EQ(ratio[0], 0x10);
    EXPECT_EQ(ratio[1], 1);
}

TEST(Outputs, ImageInfoCarriesAColourSpaceReference) {
    ImageInfoRecord record;
    // The slot starts at -1, so reading 0 afterwards proves that an absent colour space was
    // written as 0.
    int64_t colorSpace = -1;
    copyImageInfoToHost(SkImageInfo::Make(3, 4, kRGBA_8888_SkColorType, kPremul_SkAlphaType), &record, &colorSpace);
    EXPECT_EQ(record.width, 3);
    EXPECT_EQ(record.height, 4);
    EXPECT_EQ(record.colorType, kRGBA_8888_SkColorType);
    EXPECT_EQ(record.alphaType, kPremul_SkAlphaType);
    EXPECT_EQ(colorSpace, 0);

    sk_sp<SkColorSpace> cs = SkColorSpace::MakeRGB(SkNamedTransferFn::k2Dot2, SkNamedGamut::kRec2020);
    EXPECT_TRUE(cs->unique());
    copyImageInfoToHost(SkImageInfo::Make(1, 1, kRGBA_8888_SkColorType, kPremul_SkAlphaType, cs), &record, &colorSpace);
    // The slot receives cs's handle with one reference added, and that reference is the caller's
    // to drop. Releasing it through the handle restores the count of one.
    EXPECT_EQ(colorSpace, handle(cs.get()));
    EXPECT_FALSE(cs->unique());
    ptr<SkColorSpace>(colorSpace)->unref();
    EXPECT_TRUE(cs->unique());
}

TEST(Outputs, FrameInfos) {
    SkCodec::FrameInfo a{};
    a.fRequiredFrame = -1;
    a.fDuration = 100;
    a.fFullyReceived = true;
    a.fAlphaType = kUnpremul_SkAlphaType;
    a.fHasAlphaWithinBounds = false;
    a.fDisposalMethod = SkCodecAnimation::DisposalMethod::kRestorePrevious;
    a.fBlend = SkCodecAnimation::Blend::kSrc;
    a.fFrameRect = SkIRect::MakeLTRB(1, 2, 3, 4);
    SkCodec::FrameInfo b = a;
    // b differs from a only here, which checks that the second record is written from the second
    // frame.
    b.fRequiredFrame = 0;
    FrameInfoRecord out[2];
    copyFrameInfosToHost({a, b}, out);
    EXPECT_EQ(out[0].requiredFrame, -1);
    EXPECT_EQ(out[0].duration, 100);
    EXPECT_EQ(out[0].fullyReceived, 1);
    EXPECT_EQ(out[0].alphaType, kUnpremul_SkAlphaType);
    EXPECT_EQ(out[0].hasAlphaWithinBounds, 0);
    // The disposal method and blend are written as the numbers 3 and 1.
    EXPECT_EQ(out[0].disposalMethod, 3);
    EXPECT_EQ(out[0].blend, 1);
    EXPECT_EQ(out[0].left, 1);
    EXPECT_EQ(out[0].bottom, 4);
    EXPECT_EQ(out[1].requiredFrame, 0);
}

TEST(Outputs, FontFeatureTagsPackTheFirstCharacterHighest) {
    std::vector<skia::textlayout::FontFeature> features;
    features.emplace_back(SkString("kern"), 0);
    features.emplace_back(SkString("liga"), 1);
    features.emplace_back(SkString("ab"), 2);
    // Each name's first character lands in the tag's top byte. A name shorter than four characters
    // leaves the low bytes zero, so "ab" gives 0x61620000.
    FontFeatureRecord out[3];
    fontFeaturesToHost(std::move(features), out);
    EXPECT_EQ(static_cast<uint32_t>(out[0].tag), 0x6B65726Eu);
    EXPECT_EQ(out[0].value, 0);
    EXPECT_EQ(static_cast<uint32_t>(out[1].tag), 0x6C696761u);
    EXPECT_EQ(out[1].value, 1);
    EXPECT_EQ(static_cast<uint32_t>(out[2].tag), 0x61620000u);
}

// a, U+00E9, U+1F600, b: 8 bytes, 5 UTF-16 units.
const SkString kMixed("a\xC3\xA9\xF0\x9F\x98\x80" "b");
// a, then the last two-byte code point, the first, a middle and the last three-byte one, the first
// four-byte one, b: 17 bytes, 8 UTF-16 units.
const SkString kEveryLength("a\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF\xF0\x90\x80\x80" "b");

// Each pair is a query and the answer a fresh converter must give: either UTF-16 index to UTF-8
// byte offset, or byte offset to index.
struct ConverterCase {
    const char* name;
    const SkString& text;
    std::vector<std::pair<uint32_t, size_t>> indicesToOffsets;
    std::vector<std::pair<size_t, uint32_t>> offsetsToIndices;
};

// In kMixed, index 3 falls inside the surrogate pair and maps to offset 7, the end of the
// four-byte sequence. An offset inside a sequence (2 in the two-byte one, 4 in the four-byte one)
// maps to the index after it. Queries past the end clamp to 8 bytes or 5 units.
const ConverterCase kConverterCases[] = {
        {"mixed", kMixed, {{0, 0}, {1, 1}, {2, 3}, {3, 7}, {4, 7}, {5, 8}, {6, 8}},
         {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 5}, {99, 5}}},
        {"every length",
         kEveryLength,
         {{0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 9}, {5, 12}, {6, 16}, {7, 16}, {8, 17}, {9, 17}},
         {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 4}, {9, 4}, {10, 5}, {12, 5}, {13, 7}, {16, 7},
          {17, 8}, {99, 8}}},
};

// Each query gets a new converter, so every answer comes from a walk that starts at the beginning,
// with no cursor left from earlier queries.
TEST(Utf16IndexConverter, IndicesToOffsetsOnFreshConverters) {
    for (const ConverterCase& c : kConverterCases) {
        for (auto [index, offset] : c.indicesToOffsets) {
            EXPECT_EQ(Utf16IndexConverter(c.text).toUtf8Offset(index), offset) << c.name << ", index " << index;
        }
    }
}

TEST(Utf16IndexConverter, OffsetsToIndicesOnFreshConverters) {
    for (const ConverterCase& c : kConverterCases) {
        for (auto [offset, index] : c.offsetsToIndices) {
            EXPECT_EQ(Utf16IndexConverter(c.text).toUtf16Index(offset), index) << c.name << ", offset " << offset;
        }
    }
}

TEST(Utf16IndexConverter, RestartsOnlyForATargetBehindTheCursor) {
    Utf16IndexConverter converter(kMixed);
    // One cursor serves both directions. After index 5 moves it to the end, index 1 lies behind it
    // and forces a restart from the start. The offset query that follows moves on forward from
    // there.
    EXPECT_EQ(converter.toUtf8Offset(5), 8u);
    EXPECT_EQ(converter.toUtf8Offset(1), 1u);
    EXPECT_EQ(converter.toUtf16Index(7), 4u);  // mixed use continues forward
    EXPECT_EQ(converter.toUtf8Offset(4), 7u);
}

// Text that never passed through the host-text repair (a deserialised blob's run text): each
// malformed sequence counts as the one UTF-16 unit of its U+FFFD, and the walk goes on past it.
TEST(Utf16IndexConverter, MalformedSequencesCountAsOneUnit) {
    struct Case {
        const char* name;
        SkString text;
        uint32_t index;  // of the c after the bad bytes
        size_t offset;   // of that c
    };
    // The two bytes of the cut sequence count as one unit, so c stays at index 3 but sits at
    // offset 4. The encoded surrogate pair counts as two units over six bytes, which puts c at
    // index 4 and offset 8.
    const Case cases[] = {
            {"ByteFF", SkString("ab\xFF" "cd"), 3, 3},
            {"CutSequence", SkString("ab\xF0\x9F" "cd"), 3, 4},
            {"OverlongForm", SkString("ab\xC0\xAF" "cd"), 3, 4},
            {"ThreeByteSurrogate", SkString("ab\xED\xA0\x80" "cd"), 3, 5},
            {"ThreeByteSurrogatePair", SkString("ab\xED\xA0\xBD\xED\xB8\x80" "cd"), 4, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16IndexConverter(c.text).toUtf8Offset(c.index), c.offset) << c.name;
        EXPECT_EQ(Utf16IndexConverter(c.text).toUtf16Index(c.offset), c.index) << c.name;
        // The end offset gives the index two past c, one each for c and d, so counting resumes
        // normally after the bad bytes.
        EXPECT_EQ(Utf16IndexConverter(c.text).toUtf16Index(c.text.size()), c.index + 2) << c.name;
    }
}

// --- Host text -----------------------------------------------------------------------------

TEST(HostUtf8, EachMalformedSequenceBecomesOneReplacementCharacter) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // A cut sequence gives one replacement for all its bytes. An encoded high-then-low surrogate
    // pair is joined into the single four-byte sequence of its code point, while each half of a
    // reversed pair is replaced on its own.
    const Case cases[] = {
            {"StrayContinuation", "a\x80" "b", "a" + fffd + "b"},
            {"ByteFF", "a\xFF" "b", "a" + fffd + "b"},
            {"CutAtTheEnd", "ab\xF0\x9F", "ab" + fffd},
            {"CutBeforeALetter", "a\xE2\x82" "b", "a" + fffd + "b"},
            {"OverlongSlash", "a\xC0\xAF" "b", "a" + fffd + "b"},
            {"OverlongThreeBytes", "a\xE0\x80\xAF" "b", "a" + fffd + "b"},
            {"PastU10FFFF", "a\xF4\x90\x80\x80" "b", "a" + fffd + "b"},
            {"LoneHighSurrogate", "a\xED\xA0\xBD" "b", "a" + fffd + "b"},
            {"ReversedSurrogates", "a\xED\xB8\x80\xED\xA0\xBD" "b", "a" + fffd + fffd + "b"},
            {"SurrogatePair", "a\xED\xA0\xBD\xED\xB8\x80" "b", "a\xF0\x9F\x98\x80" "b"},
    };
    for (const Case& c : cases) {
        const HostUtf8 text(c.in.c_str());
        EXPECT_EQ(std::string(text.data(), text.size()), c.out) << c.name;
    }
}

// When nothing needs repair, the wrapper points at the caller's bytes, so data() equals the input
// pointer. A null pointer reads as empty text.
TEST(HostUtf8, WellFormedTextIsHandedOnUncopied) {
    for (const char* in : {"", "plain ASCII text longer than eight bytes", "a\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD" "b"}) {
        const HostUtf8 text(in);
        EXPECT_EQ(text.data(), in);
        EXPECT_EQ(text.size(), std::strlen(in));
    }
    EXPECT_EQ(HostUtf8(nullptr).size(), 0u);
}

TEST(HostUtf16, LoneAndReversedSurrogatesBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        std::u16string in, out;
    };
    const Case cases[] = {
            {"HighAtEnd", {'a', 0xD83D}, {'a', 0xFFFD}},
            {"LowAtStart", {0xDC00, 'a'}, {0xFFFD, 'a'}},
            {"Reversed", {0xDE00, 0xD83D}, {0xFFFD, 0xFFFD}},
            {"PairAfterLoneHigh", {0xD800, 0xD83D, 0xDE00}, {0xFFFD, 0xD83D, 0xDE00}},
    };
    // A lone high or low surrogate, or either half of a reversed pair, becomes U+FFFD. A lone high
    // surrogate followed by a valid pair leaves the pair intact.
    for (const Case& c : cases) {
        const HostUtf16 text(reinterpret_cast<const uint16_t*>(c.in.data()), c.in.size());
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.count()), c.out) << c.name;
    }
    // Valid UTF-16 is used in place, with no copy.
    const std::u16string valid = u"a\U0001F600b";
    EXPECT_EQ(HostUtf16(reinterpret_cast<const uint16_t*>(valid.data()), valid.size()).data(),
              reinterpret_cast<const uint16_t*>(valid.data()));
}

// --- Host text checked a block at a time -----------------------------------------------------
// The checks take 16 bytes or 8 units at once, carry unfinished sequences and pairs from one block
// to the next, and end on a block that overlaps the one before. A bad sequence or unit, or a good
// one, at every place from 0 to 40 crosses each of those seams, in text of ASCII and in text of
// letters of every length.

const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

// Whole letters from the list, round and round, until the text holds at least that many bytes
// (or units).
template <typename String>
String lettersOf(const std::vector<String>& letters, size_t size) {
    String text;
    // The loop tests the text built so far, so the result can exceed size by less than one letter.
    // The list must not be empty, or the modulo divides by zero.
    for (size_t i = 0; text.size() < size; ++i) text += letters[i % letters.size()];
    return text;
}

// The first filler is ASCII only. The second mixes letters of several lengths, so bad sequences
// also land right after multi-byte letters, and block seams cut through those letters.
const std::vector<std::string> kUtf8Fillers[] = {
        {"a"}, {"a", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "b", "\xD0\x96"}};
const std::vector<std::u16string> kUtf16Fillers[] = {{u"a"}, {u"a", u"\u00E9", u"\U0001F600", u"\u4E2D"}};

using tramu_test::Fence;
using tramu_test::FencedText;
constexpr Fence kFences[] = {Fence::kAfter, Fence::kBefore};

// Added to failure messages to say which fence a run used.
std::string fenceName(Fence fence) { return fence == Fence::kAfter ? " (fenced after)" : " (fenced before)"; }

// The host's text and what it becomes, through every way in: counted, zero-terminated and into a
// native string. The text lies against memory that may not be read, after it and then before it,
// so that a block read past either end faults.
void expectUtf8(const std::string& in, const std::string& out, const std::string& what) {
    for (const auto fence : kFences) {
        const std::string where = what + fenceName(fence);
        const FencedText<char> counted(in, fence);
        const HostUtf8 text(counted.data(), counted.count());
        EXPECT_EQ(std::string(text.data(), text.size()), out) << where;
        // The wrapper must hand on the caller's pointer exactly when the text needs no repair, and
        // copy it otherwise.
        EXPECT_EQ(text.data() == counted.data(), in == out) << where << ": copied, or not, as it needed";

        // Passing in.size() + 1 places the terminating zero inside the fenced bytes, so a
        // zero-terminated read stops there without touching the fence.
        const FencedText<char> terminated(in.c_str(), in.size() + 1, fence);
        const HostUtf8 zeroTerminated(terminated.data());
        EXPECT_EQ(std::string(zeroTerminated.data(), zeroTerminated.size()), out) << where << ", zero-terminated";
        // The native-string conversion must give the same repaired text as the wrappers.
        const SkString copy = toSkText(terminated.data());
        EXPECT_EQ(std::string(copy.c_str(), copy.size()), out) << where << " as a native string";
    }
}

TEST(HostUtf8, ASequenceIsCheckedWhereverItFallsInTheBlocks) {
    struct Case {
        const char* name;
        std::string bytes, becomes;
    };
    const Case cases[] = {
            {"StrayContinuation", "\x80", kReplacementUtf8},
            {"OverlongC0", "\xC0\x80", kReplacementUtf8},
            // C0 and C1 lead nothing, so the letter after them is no continuation to miss
            {"LoneC0", "\xC0", kReplacementUtf8},
            {"LoneC1", "\xC1", kReplacementUtf8},
            {"OverlongThreeBytes", "\xE0\x80\xAF", kReplacementUtf8},
            {"OverlongFourBytes", "\xF0\x80\x80\xAF", kReplacementUtf8},
            {"Surrogate", "\xED\xA0\x80", kReplacementUtf8},
            {"PastU10FFFF", "\xF4\x90\x80\x80", kReplacementUtf8},
            {"ByteF5", "\xF5", kReplacementUtf8},
            {"ByteF5AsIfALead", "\xF5\x80\x80\x80", kReplacementUtf8},
            {"ByteFF", "\xFF", kReplacementUtf8},
            {"CutSequence", "\xF0\x9F\x98", kReplacementUtf8},
            {"TwoBytes", "\xC2\x80", "\xC2\x80"},
            {"ThreeBytesAfterE0", "\xE0\xA0\x80", "\xE0\xA0\x80"},
            {"ThreeBytesBeforeSurrogates", "\xED\x9F\xBF", "\xED\x9F\xBF"},
            {"ThreeBytes", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
            {"FourBytesAfterF0", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
            {"LastCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const std::vector<std::string>& filler : kUtf8Fillers) {
        for (const Case& c : cases) {
            for (size_t at = 0; at <= 40; ++at) {
                // before holds at least at bytes and after at least 60 - at, so the sequence
                // starts 0 to 40 bytes in and the text spans several 16-byte blocks. The message
                // reports before.size(), the true position when a multi-byte filler overshoots at.
                const std::string before = lettersOf(filler, at), after = lettersOf(filler, 60 - at);
                const std::string where = std::string(c.name) + " at " + std::to_string(before.size());
                expectUtf8(before + c.bytes + after, before + c.becomes + after, where);
                // With nothing after it, the sequence falls in the last, overlapping block, where
                // an unfinished sequence must still be caught.
                expectUtf8(before + c.bytes, before + c.becomes, where + ", at the end");
            }
        }
    }
}

// Counted text may hold zero bytes, ASCII like any other: the check goes on past them.
TEST(HostUtf8, CountedTextIsCheckedPastZeroBytes) {
    // A zero byte and fifteen letters fill exactly one 16-byte block, so each case's bytes open
    // the second block. The zero must be checked as ASCII, not taken as the end.
    const std::string zeroThenFifteen = std::string(1, '\0') + std::string(15, 'a');
    struct Case {
        const char* name;
        std::string in, out;
    };
    const Case cases[] = {
            {"LoneC0InTheSecondBlock", zeroThenFifteen + "\xC0" "a", zeroThenFifteen + kReplacementUtf8 + "a"},
            {"CutSequenceAtTheEnd", zeroThenFifteen + "\xE2\x82", zeroThenFifteen + kReplacementUtf8},
            {"WellFormed", zeroThenFifteen + "\xE2\x82\xAC" + zeroThenFifteen,
             zeroThenFifteen + "\xE2\x82\xAC" + zeroThenFifteen},
    };
    for (const Case& c : cases) {
        const FencedText<char> fenced(c.in, Fence::kAfter);
        const HostUtf8 text(fenced.data(), fenced.count());
        EXPECT_EQ(std::string(text.data(), text.size()), c.out) << c.name;
    }
}

TEST(HostUtf16, AUnitIsCheckedWhereverItFallsInTheBlocks) {
    struct Case {
        const char* name;
        std::u16string units, becomes;
    };
    const Case cases[] = {
            {"LoneHigh", {0xD83D}, {0xFFFD}},
            {"LoneLow", {0xDC00}, {0xFFFD}},
            {"Reversed", {0xDE00, 0xD83D}, {0xFFFD, 0xFFFD}},
            {"HighAfterHigh", {0xD83D, 0xD83D, 0xDE00}, {0xFFFD, 0xD83D, 0xDE00}},
            {"Pair", {0xDBFF, 0xDFFF}, {0xDBFF, 0xDFFF}},
    };
    for (const std::vector<std::u16string>& filler : kUtf16Fillers) {
        for (const Case& c : cases) {
            for (size_t at = 0; at <= 40; ++at) {
                const std::u16string before = lettersOf(filler, at), after = lettersOf(filler, 60 - at);
                for (const std::u16string& in : {before + c.units + after, before + c.units}) {
                    // out keeps before and whatever follows the case's units, and replaces only
                    // those units. One expression therefore serves both the text with letters
                    // after and the text that ends on the case.
                    const std::u16string out = before + c.becomes + in.substr(before.size() + c.units.size());
                    for (const auto fence : kFences) {
                        const std::string where = std::string(c.name) + " at " + std::to_string(before.size()) +
                                                  " of " + std::to_string(in.size()) + fenceName(fence);
                        const FencedText<uint16_t> units(in, fence);
                        const HostUtf16 text(units.data(), units.count());
                        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.count()), out)
                                << where;
                        // A copy must be made exactly when some unit had to be replaced.
                        EXPECT_EQ(text.data() == units.data(), in == out) << where;
                    }
                }
            }
        }
    }
}

// Runs of a line asked for last run first, ascending within each, as the right-to-left runs of a
// shaped line arrive: every answer is the one ascending queries give, and the work stays linear.
TEST(Utf16IndexConverter, RunsInReverseOrderAnswerAsAscendingQueriesInLinearWork) {
    SkString text;
    // 2000 copies of kMixed make 16000 bytes and 10000 units, so 16001 offsets and 10001 indices
    // are asked.
    for (int i = 0; i < 2000; ++i) text.append(kMixed);
    struct Direction {
        const char* name;
        bool toOffsets;  // else offsets to indices
        size_t queries;  // every index, or every offset, of the text
        size_t run;      // queries a run, about forty bytes
    };
    for (Direction d : {Direction{"offsets to indices", false, text.size() + 1, 40},
                        Direction{"indices to offsets", true, 5 * 2000 + 1, 25}}) {
        auto ask = [&d](Utf16IndexConverter& converter, size_t at) {
            return d.toOffsets ? converter.toUtf8Offset(static_cast<uint32_t>(at)) : converter.toUtf16Index(at);
        };
        std::vector<size_t> expected;
        Utf16IndexConverter ascending(text);
        // The reference answers come from one converter asked in ascending order.
        for (size_t at = 0; at < d.queries; ++at) expected.push_back(ask(ascending, at));

        Utf16IndexConverter converter(text);
        size_t wrong = 0;
        // There are ceil(queries / run) runs, taken last to first; run-- in the condition yields
        // the last run's number first and stops after run 0. For offsets that is 401 runs, and the
        // last holds only offset 16000.
        for (size_t run = (d.queries + d.run - 1) / d.run; run-- > 0;) {
            for (size_t at = run * d.run; at < std::min(d.queries, (run + 1) * d.run); ++at) {
                wrong += ask(converter, at) != expected[at];
            }
        }
        EXPECT_EQ(wrong, 0u) << d.name;
        // Every run starts behind the one before. A converter that restarted from the start each
        // time would walk 401 runs of about 8000 bytes on average, some 3.2 million bytes, far
        // past the bound of 8 * 16000 = 128000.
        EXPECT_LT(converter.steps(), 8 * text.size()) << d.name;
    }
}

TEST(SharedRelease, InvokeFinalizerWithCountTwoLeavesOne) {
    struct Counted : SkRefCnt {};
    // new starts the count at one and ref() makes it two, so the finalizer must drop one reference
    // and leave the object alive.
    auto* object = new Counted;
    object->ref();
    const int64_t h = handle(object);
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(h), 2);
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_impl_RefCnt__getFinalizer(), h);
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(h), 1);
    EXPECT_TRUE(object->unique());
    // This drops the last reference, which deletes the object.
    object->unref();
}

TEST(OwnedPointerVector, ReleaseOnceThenDisposeSkipsTheSlot) {
    // finalised is static so the captureless lambda below, which converts to a plain function
    // pointer, can still reach it. It is cleared in case the test runs again in the same process.
    static std::vector<int64_t> finalised;
    finalised.clear();
    // The elements are made-up addresses that nothing here dereferences, since only the recording
    // finalizer sees them.
    auto* vector = new OwnedPointerVector{reinterpret_cast<void*>(11), nullptr, reinterpret_cast<void*>(33),
                                          reinterpret_cast<void*>(44)};
    const int64_t v = handle(vector);
    EXPECT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(v), 4);
    // Releasing hands the element to the caller and empties its slot. A second release of slot 2
    // yields 0, while the size stays 4.
    EXPECT_EQ(org_brondel_skia_StdVectorDecoder__1nReleaseElement(v, 2), 33);
    EXPECT_EQ(org_brondel_skia_StdVectorDecoder__1nReleaseElement(v, 2), 0);
    EXPECT_EQ(org_brondel_skia_StdVectorDecoder__1nGetArraySize(v), 4);
    tramu_finalizer record = [](int64_t h) { finalised.push_back(h); };
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(v, reinterpret_cast<int64_t>(record));
    // Disposal passes the non-null slots to the finalizer from last to first: 44, then 11. The
    // empty slots 1 and 2 are skipped.
    EXPECT_EQ(finalised, (std::vector<int64_t>{44, 11}));
}

TEST(OwnedPointerVector, DisposeFreesManagedStrings) {
    // With the ManagedString finalizer, each element is freed as an SkString. The test has no
    // expectation and passes if disposal completes.
    auto* vector = new OwnedPointerVector{new SkString("a"), new SkString("b")};
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(handle(vector), org_brondel_skia_ManagedString__1nGetFinalizer());
}

TEST(U16String, FinalizerFreesTheVectorAndIgnoresNull) {
    // The finalizer arrives as an integer and is cast to the function type a host calls.
    auto finalize = reinterpret_cast<tramu_finalizer>(org_brondel_skia_U16String__1nGetFinalizer());
    finalize(handle(new U16String{1, 2, 3}));
    // A zero handle must be accepted with no effect.
    finalize(0);
}

TEST(Aborts, PrintTheirLineToStdoutAndAbort) {
    // Each call runs through runInChild, so an abort shows up as SIGABRT on the child and its
    // printed line can be compared.
    auto todo = tramu_test::runInChild([] { todoAbort("implement something"); });
    EXPECT_TRUE(todo.signaled);
    EXPECT_EQ(todo.signal, SIGABRT);
    EXPECT_EQ(todo.out, "TODO: implement something\n");

    // 0x100 counts as a failed condition: only its low byte decides, and that byte is zero.
    auto failed = tramu_test::runInChild([] { assertOrAbort(0x100, "low byte is zero"); });
    EXPECT_TRUE(failed.signaled);
    EXPECT_EQ(failed.out, "ASSERTION FAILED: low byte is zero\n");

    // A true condition returns normally: the child exits with 0 and prints nothing.
    auto passed = tramu_test::runInChild([] { assertOrAbort(1, "never printed"); });
    EXPECT_FALSE(passed.signaled);
    EXPECT_EQ(passed.exitCode, 0);
    EXPECT_EQ(passed.out, "");
}

}  // namespace
