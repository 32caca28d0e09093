// Text blobs through the C interface: the three makers, glyph and position read-outs, bounds and
// baselines (answered only for fully positioned runs), intercepts, Skia's serialised form, and
// a blob drawn on a canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/text.h"
#include "support/shaping.h"
#include "support/text_blobs.h"
#include "tramu/canvas.h"
#include "tramu/data.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textblob_iter.h"
#include "tramu/textblob_builder.h"
#include "tramu/typeface.h"

using namespace tramu_test;

namespace {

// Fixture with DejaVu Sans at size 40 and the glyph ids of "Hi!". Its helpers wrap the three blob
// makers and read single font metrics and glyph advances for building expected bounds.
struct DejaVu : ::testing::Test {
    Owned font = fontFromFile(kDejaVuSans, 40);
    // Members are initialised in declaration order, so font already exists when these ids are
    // looked up.
    std::vector<uint16_t> hi = glyphIds(font.get(), U"Hi!");

    // Points come as x,y pairs, so two floats per glyph.
    Owned fromPos(const std::vector<uint16_t>& glyphs, const std::vector<float>& points) const {
        return ownBlob(org_brondel_skia_TextBlob__1nMakeFromPos(glyphs.data(), static_cast<int32_t>(glyphs.size()),
                                                                points.data(), font.get()));
    }
    // One x per glyph and a single y shared by all of them.
    Owned fromPosH(const std::vector<uint16_t>& glyphs, const std::vector<float>& xs, float y) const {
        return ownBlob(org_brondel_skia_TextBlob__1nMakeFromPosH(glyphs.data(), static_cast<int32_t>(glyphs.size()),
                                                                 xs.data(), y, font.get()));
    }
    // Four floats per glyph.
    Owned fromRSXform(const std::vector<uint16_t>& glyphs, const std::vector<float>& xforms) const {
        return ownBlob(org_brondel_skia_TextBlob__1nMakeFromRSXform(
                glyphs.data(), static_cast<int32_t>(glyphs.size()), xforms.data(), font.get()));
    }

    // Fills the font's 15-float metrics array and returns one entry. The tests read index 1 as
    // ascent and index 2 as descent.
    float metric(int index) const {
        std::vector<float> metrics(15);
        org_brondel_skia_Font__1nGetMetrics(font.get(), metrics.data());
        return metrics[index];
    }
    // Width of a single glyph, used as the step past the last glyph's x when checking block
    // bounds.
    float advance(uint16_t glyph) const {
        float width = 0;
        org_brondel_skia_Font__1nGetWidths(font.get(), &glyph, 1, &width);
        return width;
    }
};

using TextBlob = DejaVu;

// A point-positioned blob returns its glyphs and its six position floats unchanged. Both baselines
// are 10 even though the third glyph sits at y 12: for one run, the baseline follows the first
// glyph's y.
TEST_F(TextBlob, MadeFromPointsReadsBackItsGlyphsPositionsAndBaselines) {
    Owned blob = fromPos(hi, {0, 10, 5, 10, 9, 12});
    ASSERT_TRUE(blob);
    EXPECT_EQ(blobGlyphs(blob.get()), hi);
    EXPECT_EQ(blobPositions(blob.get()), (std::vector<float>{0, 10, 5, 10, 9, 12}));
    EXPECT_EQ(blobFirstBaseline(blob.get()), std::vector<float>{10});
    EXPECT_EQ(blobLastBaseline(blob.get()), std::vector<float>{10});

    // Glyphs made from ids carry no text, so they have no clusters.
    EXPECT_EQ(org_brondel_skia_TextBlob__1nGetClustersLength(blob.get()), 0);
    // Filled with -1, so the check below shows GetClusters wrote nothing when the cluster length
    // is 0.
    std::vector<int32_t> clusters(3, -1);
    EXPECT_EQ(org_brondel_skia_TextBlob__1nGetClusters(blob.get(), clusters.data()), 0);
    EXPECT_EQ(clusters, std::vector<int32_t>(3, -1));
}

// Horizontal blobs read back one float per glyph and RSXform blobs four per glyph, exactly as
// given.
TEST_F(TextBlob, EachMakerKeepsItsOwnPositionLayout) {
    Owned horizontal = fromPosH(hi, {1, 2, 3}, 20);
    Owned xforms = fromRSXform(hi, {1, 0, 5, 6, 0, 1, 7, 8, 2, 0, 9, 10});
    ASSERT_TRUE(horizontal);
    ASSERT_TRUE(xforms);
    EXPECT_EQ(blobGlyphs(horizontal.get()), hi);
    EXPECT_EQ(blobPositions(horizontal.get()), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(blobGlyphs(xforms.get()), hi);
    EXPECT_EQ(blobPositions(xforms.get()), (std::vector<float>{1, 0, 5, 6, 0, 1, 7, 8, 2, 0, 9, 10}));

    // Without an x and y per glyph there are no bounds or baselines to give.
    for (int64_t blob : {horizontal.get(), xforms.get()}) {
        // Each of the four read-outs comes back as an empty vector for both layouts.
        EXPECT_TRUE(blobTightBounds(blob).empty());
        EXPECT_TRUE(blobBlockBounds(blob).empty());
        EXPECT_TRUE(blobFirstBaseline(blob).empty());
        EXPECT_TRUE(blobLastBaseline(blob).empty());
    }
}

// A zero glyph count gives a 0 handle from all three makers, even though the glyph and position
// pointers are valid.
TEST_F(TextBlob, MakersRefuseNoGlyphs) {
    const float positions[4] = {};
    EXPECT_EQ(org_brondel_skia_TextBlob__1nMakeFromPosH(hi.data(), 0, positions, 0, font.get()), 0);
    EXPECT_EQ(org_brondel_skia_TextBlob__1nMakeFromPos(hi.data(), 0, positions, font.get()), 0);
    EXPECT_EQ(org_brondel_skia_TextBlob__1nMakeFromRSXform(hi.data(), 0, positions, font.get()), 0);
}

TEST_F(TextBlob, BlockBoundsSpanAscentToDescentAndTheLastAdvance) {
    // Positions for the three glyphs starting at (5, 50). Points are x,y pairs, so at[4] is the x
    // of the third glyph.
    const std::vector<float> at = advancedPositions(font.get(), hi, 5, 50);
    Owned blob = fromPos(hi, at);
    const float ascent = metric(1), descent = metric(2);
    // A negative ascent lies above the baseline, so 50 + ascent is the top edge and 50 + descent
    // the bottom.
    ASSERT_LT(ascent, 0);
    // Expected box: left 5, top 50 + ascent, right the third glyph's x plus its own advance,
    // bottom 50 + descent.
    EXPECT_EQ(blobBlockBounds(blob.get()), (std::vector<float>{5, 50 + ascent, at[4] + advance(hi[2]), 50 + descent}));

    // A last glyph stacked on the one before it adds no advance.
    Owned stacked = fromPos(hi, {5, 50, 30, 50, 30, 50});
    // The second and third glyphs share x 30, so the right edge is 30 itself, where the case above
    // added the last glyph's advance to its x.
    EXPECT_EQ(blobBlockBounds(stacked.get()), (std::vector<float>{5, 50 + ascent, 30, 50 + descent}));
}

// Tight bounds equal the font's measured ink for "Hi!", shifted by the blob's origin of (5, 50).
// The conservative bounds must contain that ink box on every side.
TEST_F(TextBlob, TightBoundsAreTheInkOfTheGlyphsWithinTheConservativeBounds) {
    Owned blob = fromPos(hi, advancedPositions(font.get(), hi, 5, 50));
    std::vector<float> ink(4);
    const std::u16string text = u"Hi!";
    // The text goes in as UTF-16 units with a count of 3. The ink box comes back relative to an
    // origin at 0,0, which is why the expected box adds 5 to x and 50 to y.
    org_brondel_skia_Font__1nMeasureText(font.get(), reinterpret_cast<const uint16_t*>(text.data()), 3, 0, ink.data());
    EXPECT_EQ(blobTightBounds(blob.get()), (std::vector<float>{ink[0] + 5, ink[1] + 50, ink[2] + 5, ink[3] + 50}));

    float bounds[4];
    // Each side is checked with a non-strict inequality, so equal edges pass as well.
    org_brondel_skia_TextBlob__1nBounds(blob.get(), bounds);
    EXPECT_LE(bounds[0], ink[0] + 5);
    EXPECT_LE(bounds[1], ink[1] + 50);
    EXPECT_GE(bounds[2], ink[2] + 5);
    EXPECT_GE(bounds[3], ink[3] + 50);
}

// Two one-glyph runs at different y set the blob's baselines. In the cases below, the first
// baseline is the first run's y and the last is the larger run y, but never below 0. For example,
// runs at -5 and -3 give a last baseline of 0, not -3.
TEST_F(TextBlob, BaselinesAcrossRunsAndAboveTheOrigin) {
    Owned small = fontFromFile(kDejaVuSans, 10);  // another font keeps the runs apart
    struct Case { float firstY, secondY, first, last; };
    // Each case lists the y of run one, the y of run two, the expected first baseline and the
    // expected last.
    for (Case c : {Case{10, 30, 10, 30}, Case{30, 10, 30, 30}, Case{-5, -3, -5, 0}}) {
        // A new builder on each pass, so each blob holds exactly these two runs.
        Owned builder = ownBlobBuilder(org_brondel_skia_TextBlobBuilder__1nMake());
        const float a[2] = {0, c.firstY}, b[2] = {0, c.secondY};
        org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), font.get(), hi.data(), 1, a, nullptr);
        org_brondel_skia_TextBlobBuilder__1nAppendRunPos(builder.get(), small.get(), hi.data(), 1, b, nullptr);
        Owned blob = ownBlob(org_brondel_skia_TextBlobBuilder__1nBuild(builder.get()));
        EXPECT_EQ(blobFirstBaseline(blob.get()), std::vector<float>{c.first}) << c.firstY << " " << c.secondY;
        EXPECT_EQ(blobLastBaseline(blob.get()), std::vector<float>{c.last}) << c.firstY << " " << c.secondY;
    }
}

// Intercepts of a horizontal band through an "H" at size 40 placed at (10, 50), checked against
// the glyph's ink box.
TEST_F(TextBlob, InterceptsOfABandThroughTheGlyphs) {
    const std::vector<uint16_t> h = glyphIds(font.get(), U"H");
    Owned blob = fromPos(h, {10, 50});
    std::vector<float> ink(4);
    // The ink box of "H" relative to its origin; the checks use ink[0] as its left edge and ink[2]
    // as its right.
    org_brondel_skia_Font__1nGetBounds(font.get(), h.data(), 1, 0, ink.data());

    // Above the crossbar the band meets both stems: one interval from the left stem to the right.
    const float lower = 50 - 25, upper = 50 - 20;
    // The band runs from y 25 to 30, that is 20 to 25 above the baseline at 50. A length of 2
    // means two floats, one start and end pair.
    ASSERT_EQ(org_brondel_skia_TextBlob__1nGetInterceptsLength(blob.get(), lower, upper, 0), 2);
    float plain[2];
    org_brondel_skia_TextBlob__1nGetIntercepts(blob.get(), lower, upper, 0, plain);
    EXPECT_NEAR(plain[0], 10 + ink[0], 1.5);  // the glyph bounds are whole pixels
    EXPECT_NEAR(plain[1], 10 + ink[2], 1.5);

    // No paint is Skia's default paint.
    Paint fresh;
    // A fresh Paint must give the very same interval as passing 0.
    float painted[2];
    ASSERT_EQ(org_brondel_skia_TextBlob__1nGetInterceptsLength(blob.get(), lower, upper, fresh.get()), 2);
    org_brondel_skia_TextBlob__1nGetIntercepts(blob.get(), lower, upper, fresh.get(), painted);
    EXPECT_EQ(std::vector<float>(painted, painted + 2), std::vector<float>(plain, plain + 2));

    // A band from y 60 to 70 lies wholly below the baseline at 50, so it meets no ink and the
    // length is 0.
    EXPECT_EQ(org_brondel_skia_TextBlob__1nGetInterceptsLength(blob.get(), 60, 70, 0), 0);  // below the glyph
}

// Serialising a blob and reading it back keeps the glyphs and positions, but the copy is a
// separate blob with its own unique id.
TEST_F(TextBlob, SerialisedBlobReadsBackWithTheSameRunsAndANewId) {
    Owned blob = fromPos(hi, {0, 10, 5, 10, 9, 12});
    // The data handle is released with the data finalizer, not the blob's.
    Owned data(org_brondel_skia_TextBlob__1nSerializeToData(blob.get()), org_brondel_skia_Data__1nGetFinalizer());
    ASSERT_GT(org_brondel_skia_Data__1nSize(data.get()), 0);
    Owned copy = ownBlob(org_brondel_skia_TextBlob__1nMakeFromData(data.get()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(blobGlyphs(copy.get()), hi);
    EXPECT_EQ(blobPositions(copy.get()), blobPositions(blob.get()));
    EXPECT_NE(org_brondel_skia_TextBlob__1nGetUniqueId(copy.get()), org_brondel_skia_TextBlob__1nGetUniqueId(blob.get()));
}

// "Hi!" in blue at 40 on white, as RGBA bytes.
std::vector<uint8_t> drawn(int64_t blob) {
    // A 120 by 70 canvas is cleared, the blob is drawn with its origin at (5, 50), and the raw
    // RGBA bytes are returned for exact comparison between two blobs.
    HostCanvas canvas(120, 70);
    org_brondel_skia_Canvas__1nClear(canvas.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    Paint blue(0xFF0000FF);
    org_brondel_skia_Canvas__1nDrawTextBlob(canvas.canvas(), blob, 5, 50, blue.get());
    return canvas.rgba();
}

std::string fileBytes(const char* path) {
    // Reads the whole file as binary. A path that cannot be opened yields an empty string rather
    // than an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A font file outside the system's font directories, as an application ships its own.
std::string bundledFont(const char* installed) {
    // The copy goes into a "bundled" folder under the test output directory, overwriting any
    // earlier copy, so every run uses the same path.
    const std::filesystem::path dir = std::filesystem::path(TRAMU_TEST_OUTPUT_DIR) / "bundled";
    std::filesystem::create_directories(dir);
    const std::filesystem::path copy = dir / "Bundled.ttf";
    std::filesystem::copy_file(installed, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

// Typefaces of every origin a host has: an installed family, instance or file, a file of its own, bytes it
// holds, and a variation of an installed font (Inter at weight 700).
TEST(TextBlobSerialised, CopyKeepsItsTypefaceAndDrawsTheSamePixels) {
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    // A copy of DejaVu Sans Mono placed outside the system font folders.
    const std::string bundled = bundledFont(kDejaVuSansMono);
    Owned serifBytes = dataOf(fileBytes(kDejaVuSerif));
    Ref inter = typefaceFromFile(kInterRoman);
    // A variation coordinate: the axis tag followed by the value 700.0f, bit-cast into an int32
    // slot.
    const int32_t bold[2] = {tag("wght"), std::bit_cast<int32_t>(700.0f)};
    struct Case {
        const char* name;
        Ref typeface;
        bool byName;  // found again by family and style, so no font data travels with the blob
    };
    Case cases[] = {
            {"installed family",
             Ref(org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager.get(), "DejaVu Sans", kBold)), true},
            {"installed instance of a variable font",
             Ref(org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager.get(), "Inter", kBold)), true},
            {"installed file", typefaceFromFile(kDejaVuSans), false},
            {"file of the host's", typefaceFromFile(bundled.c_str()), false},
            {"host bytes", Ref(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), serifBytes.get(), 0)), false},
            {"variation", Ref(org_brondel_skia_Typeface__1nMakeClone(inter.get(), bold, 2, 0)), false},
    };
    // For each origin, a blob of "Hi!" at size 40 is serialised and read back. The copy is then
    // compared with the source for family, style and drawn pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.typeface);
        Owned font = ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(c.typeface.get(), 40));
        const std::vector<uint16_t> glyphs = glyphIds(font.get(), U"Hi!");
        // Positions start at 0,0; drawn() supplies the canvas offset.
        const std::vector<float> at = advancedPositions(font.get(), glyphs, 0, 0);
        Owned blob = ownBlob(org_brondel_skia_TextBlob__1nMakeFromPos(glyphs.data(), 3, at.data(), font.get()));
        Owned data(org_brondel_skia_TextBlob__1nSerializeToData(blob.get()), org_brondel_skia_Data__1nGetFinalizer());
        // The data size shows whether font bytes went along. Under 4096 bytes is expected only for
        // cases found again by name, and at least that much for every other case.
        EXPECT_EQ(org_brondel_skia_Data__1nSize(data.get()) < 4096, c.byName);
        Owned copy = ownBlob(org_brondel_skia_TextBlob__1nMakeFromData(data.get()));
        ASSERT_TRUE(copy);

        // The blob has a single run, so exactly one typeface is expected.
        const std::vector<Ref> typefaces = blobTypefaces(copy.get());
        ASSERT_EQ(typefaces.size(), 1u);
        const int64_t typeface = typefaces[0].get();
        ASSERT_TRUE(typeface);
        EXPECT_EQ(familyOf(typeface), familyOf(c.typeface.get()));
        EXPECT_EQ(org_brondel_skia_Typeface__1nGetFontStyle(typeface),
                  org_brondel_skia_Typeface__1nGetFontStyle(c.typeface.get()));
        const std::vector<uint8_t> original = drawn(blob.get());
        // The original must leave some byte other than 0xFF; otherwise two blank images would pass
        // the pixel comparison below.
        ASSERT_TRUE(std::any_of(original.begin(), original.end(), [](uint8_t byte) { return byte != 0xFF; }));
        // Byte-for-byte equality of the two images.
        EXPECT_TRUE(drawn(copy.get()) == original) << "the copy draws other pixels";
    }
}

// Shaped text in both directions gives a blob of several runs in one typeface, which the host made
// from its own bytes, so that the font data goes with the blob.
TEST(TextBlobSerialised, ATypefaceSharedByRunsIsWrittenOnce) {
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    const std::string fontBytes = fileBytes(kDejaVuSans);
    Owned bytes = dataOf(fontBytes);
    Ref typeface(org_brondel_skia_FontMgr__1nMakeFromData(manager.get(), bytes.get(), 0));
    Owned font = ownFont(org_brondel_skia_Font__1nMakeTypefaceSize(typeface.get(), 12));
    Owned shaper = harfBuzzShaper();
    // Latin and Arabic words alternate, so shaping in both directions splits the text into several
    // runs. The assertion below needs at least 3.
    Owned text = managedString("ab \u0633\u0644\u0627\u0645 cd \u0633\u0644\u0627\u0645 ef");
    Owned blob = ownBlob(org_brondel_skia_shaper_Shaper__1nShapeBlob(
            shaper.get(), text.get(), font.get(), 0, nullptr, TRAMU_SHAPING_DEFAULT_LTR, 1000, 0, 0));
    ASSERT_GE(blobTypefaces(blob.get()).size(), 3u);

    Owned data(org_brondel_skia_TextBlob__1nSerializeToData(blob.get()), org_brondel_skia_Data__1nGetFinalizer());
    // Data under 1.5 times the font file's size shows the font bytes were stored once. With three
    // or more runs, a copy per run would take at least three times that size.
    EXPECT_LT(org_brondel_skia_Data__1nSize(data.get()), static_cast<int64_t>(fontBytes.size() * 3 / 2));
    Owned copy = ownBlob(org_brondel_skia_TextBlob__1nMakeFromData(data.get()));
    ASSERT_TRUE(copy);
    // Every run of the copy must resolve to DejaVu Sans.
    for (const Ref& runTypeface : blobTypefaces(copy.get())) {
        ASSERT_TRUE(runTypeface);
        EXPECT_EQ(familyOf(runTypeface.get()), "DejaVu Sans");
    }
    EXPECT_TRUE(drawn(copy.get()) == drawn(blob.get())) << "the copy draws other pixels";
}

// A font nobody gave a typeface has the empty one, which has no glyphs and draws nothing; its
// copy has it too, not the default family's glyphs for the same ids.
TEST(TextBlobSerialised, ADefaultFontReadsBackWithTheEmptyTypeface) {
    // A default font, given no typeface.
    Owned font = ownFont(org_brondel_skia_Font__1nMakeDefault());
    const std::vector<uint16_t> glyphs = {43, 76, 4};  // ids that DejaVu Sans has glyphs for
    const std::vector<float> at = {0, 0, 30, 0, 45, 0};
    Owned blob = ownBlob(org_brondel_skia_TextBlob__1nMakeFromPos(glyphs.data(), 3, at.data(), font.get()));
    Owned data(org_brondel_skia_TextBlob__1nSerializeToData(blob.get()), org_brondel_skia_Data__1nGetFinalizer());
    Owned copy = ownBlob(org_brondel_skia_TextBlob__1nMakeFromData(data.get()));
    ASSERT_TRUE(copy);

    // This is the handle the copy's typeface is compared with by Equals.
    Ref empty(org_brondel_skia_Typeface__1nMakeEmptyTypeface());
    const std::vector<Ref> typefaces = blobTypefaces(copy.get());
    ASSERT_EQ(typefaces.size(), 1u);
    // If the check fails, the message shows the family the copy got instead.
    EXPECT_EQ(org_brondel_skia_Typeface__1nEquals(typefaces[0].get(), empty.get()), 1) << familyOf(typefaces[0].get());
    EXPECT_EQ(blobGlyphs(copy.get()), glyphs);
    float bounds[4], copyBounds[4];
    org_brondel_skia_TextBlob__1nBounds(blob.get(), bounds);
    org_brondel_skia_TextBlob__1nBounds(copy.get(), copyBounds);
    // The bounds must match exactly, so the copy cannot have picked up glyph boxes from another
    // face.
    EXPECT_EQ(std::vector<float>(copyBounds, copyBounds + 4), std::vector<float>(bounds, bounds + 4));
    const std::vector<uint8_t> pixels = drawn(copy.get());
    // Every byte still equals 0xFF, so the copy drew nothing.
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t byte) { return byte == 0xFF; }))
            << "the copy draws glyphs";
}

// Data that is not a serialised blob gives a 0 handle: here empty data, 3 bytes, or all 16 bytes
// of the array.
TEST(TextBlobFromData, BytesThatAreNoBlobGiveNull) {
    const uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int32_t length : {0, 3, 16}) {
        // The data starts at offset 0, with the length taken from the loop.
        Owned data(org_brondel_skia_Data__1nMakeFromBytes(bytes, 0, length), org_brondel_skia_Data__1nGetFinalizer());
        EXPECT_EQ(org_brondel_skia_TextBlob__1nMakeFromData(data.get()), 0) << length;
    }
}

// "H" is drawn with its origin at (10, 50), and four pixels are sampled. The left stem must be
// blue; the gap between the stems, a far corner and a point under the baseline must keep the clear
// colour.
TEST_F(TextBlob, DrawnOnACanvasInkOnlyWhereItsGlyphsAre) {
    const std::vector<uint16_t> h = glyphIds(font.get(), U"H");
    Owned blob = fromPos(h, {0, 0});
    std::vector<float> ink(4);
    org_brondel_skia_Font__1nGetBounds(font.get(), h.data(), 1, 0, ink.data());

    HostCanvas canvas(64, 64);
    org_brondel_skia_Canvas__1nClear(canvas.canvas(), static_cast<int32_t>(0xFFFFFFFF));
    Paint blue(0xFF0000FF);
    const float x = 10, y = 50;  // the blob's origin on the canvas
    org_brondel_skia_Canvas__1nDrawTextBlob(canvas.canvas(), blob.get(), x, y, blue.get());

    // The middle of the left stem, and the middle of the gap between the stems above the bar.
    const int stemX = static_cast<int>(x + ink[0] + 2), stemY = static_cast<int>(y + ink[1] / 4);
    // Halfway between the ink's left and right edges, at the same height as the stem sample.
    const int gapX = static_cast<int>(x + (ink[0] + ink[2]) / 2);
    // These samples pass a tolerance of 8 to closeTo, while the corner check below passes 0.
    EXPECT_TRUE(closeTo(canvas.pixel(stemX, stemY), 0xFF0000FF, 8)) << std::hex << canvas.pixel(stemX, stemY);
    EXPECT_TRUE(closeTo(canvas.pixel(gapX, stemY), 0xFFFFFFFF, 8)) << std::hex << canvas.pixel(gapX, stemY);
    // Pixel (2, 2) lies left of and above the glyph's ink, so it must equal the clear colour
    // exactly.
    EXPECT_TRUE(closeTo(canvas.pixel(2, 2), 0xFFFFFFFF, 0));
    // Four pixels under the baseline at y 50 must stay the clear colour.
    EXPECT_TRUE(closeTo(canvas.pixel(stemX, static_cast<int>(y) + 4), 0xFFFFFFFF, 8));  // below the baseline
}

}  // namespace
