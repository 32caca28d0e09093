// Shapers: every maker, shaping into text blobs and lines through the set-up the library builds,
// and shaping with iterators and a handler the host hands in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/fonts.h"
#include "support/host_shaping.h"
#include "support/shaping.h"
#include "tramu/canvas.h"
#include "tramu/fontmgr.h"
#include "tramu/runhandler.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"
#include "tramu/typeface.h"

namespace {

using tramu_test::blobGlyphs;
using tramu_test::blobPositions;
using tramu_test::managedString;
using tramu_test::Owned;
using tramu_test::ownBlob;
using tramu_test::Ref;

struct ShapingFeature {
    uint32_t tag, value;
    int32_t start, end;
};
constexpr uint32_t kLiga = 0x6C696761;

// Pairs a shaper handle with the shaper finalizer. MakersTakeTheirOwnReferenceToTheManager relies
// on reset() running it, because the manager's count only drops back once the shaper is freed.
Owned ownShaper(int64_t shaper) { return Owned(shaper, org_brondel_skia_shaper_Shaper__1nGetFinalizer()); }

// Shapes UTF-8 text into a blob with no features. The width is where lines wrap, and (x, y)
// offsets every glyph. The managed string lives until after the call returns. The result holds
// handle 0 when there is nothing to shape, as EmptyTextGivesNoBlob expects.
Owned shapeBlob(int64_t shaper, const char* utf8, int64_t font, float width = 1000, float x = 0, float y = 0,
                int32_t options = 0) {
    Owned text = managedString(utf8);
    return ownBlob(
            org_brondel_skia_shaper_Shaper__1nShapeBlob(shaper, text.get(), font, 0, nullptr, options, width, x, y));
}

// One shaper maker under test. make receives a font manager handle, which may be 0. keepsManager
// says whether the made shaper is expected to hold one extra reference to a non-null manager for
// as long as it lives.
struct Maker {
    const char* name;
    std::function<int64_t(int64_t fontMgr)> make;
    bool keepsManager;
};

// Primitive takes no manager, so its lambda drops the argument and it is marked as keeping none.
// The other makers take the manager directly as their one argument.
const Maker kMakers[] = {
        {"Primitive", [](int64_t) { return org_brondel_skia_shaper_Shaper__1nMakePrimitive(); }, false},
        {"ShaperDrivenWrapper", org_brondel_skia_shaper_Shaper__1nMakeShaperDrivenWrapper, true},
        {"ShapeThenWrap", org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap, true},
        {"ShapeDontWrapOrReorder", org_brondel_skia_shaper_Shaper__1nMakeShapeDontWrapOrReorder, true},
        {"Make", org_brondel_skia_shaper_Shaper__1nMake, true},
};

// Every kind of shaper is reached through its virtual shape(): a table that disagreed with the
// archive's would land in another overload and shape nothing, or crash.
TEST(Shaper, EveryMakerGivesAShaperThatShapesThroughItsTable) {
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    for (const Maker& maker : kMakers) {
        // Each maker is tried with no manager (0) and with the default one, so a maker that
        // mishandles either case fails under its own name.
        for (int64_t fontMgr : {int64_t{0}, manager.get()}) {
            Owned shaper = ownShaper(maker.make(fontMgr));
            ASSERT_NE(shaper.get(), 0) << maker.name;
            Owned blob = shapeBlob(shaper.get(), "Hello", sans.get());
            ASSERT_NE(blob.get(), 0) << maker.name;
            // The five characters of "Hello" give five glyphs, because DejaVu Sans forms no
            // ligature there. The blob path and the line path must agree on that count.
            EXPECT_EQ(blobGlyphs(blob.get()).size(), 5u) << maker.name;
            Owned line = tramu_test::ownLine(org_brondel_skia_shaper_Shaper__1nShapeLine(
                    shaper.get(), managedString("Hello").get(), sans.get(), 0, nullptr, 0));
            EXPECT_EQ(org_brondel_skia_TextLine__1nGetGlyphsLength(line.get()), 5) << maker.name;
        }
    }
    // The CoreText maker yields no shaper on this host, so the test expects handle 0 rather than
    // something to shape with.
    EXPECT_EQ(org_brondel_skia_shaper_Shaper__1nMakeCoreText(), 0);
}

TEST(Shaper, MakersTakeTheirOwnReferenceToTheManager) {
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    // Counted before any maker runs. Each maker must bring the count back to exactly this after
    // its shaper is reset, so a leaked or twice-dropped reference fails under that maker's name.
    const int32_t before = tramu_test::refCount(manager.get());
    for (const Maker& maker : kMakers) {
        Owned shaper = ownShaper(maker.make(manager.get()));
        EXPECT_EQ(tramu_test::refCount(manager.get()), before + (maker.keepsManager ? 1 : 0)) << maker.name;
        shaper.reset();
        EXPECT_EQ(tramu_test::refCount(manager.get()), before) << maker.name;
    }
}

TEST(ShapeBlob, EmptyTextGivesNoBlob) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    EXPECT_EQ(shapeBlob(shaper.get(), "", sans.get()).get(), 0);
}

TEST(ShapeBlob, GlyphsArePlacedFromTheOffsetAndWrapAtTheWidth) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    const std::vector<float> atOrigin = blobPositions(shapeBlob(shaper.get(), "Hello", sans.get()).get());
    const std::vector<float> moved = blobPositions(shapeBlob(shaper.get(), "Hello", sans.get(), 1000, 10, 30).get());
    ASSERT_EQ(moved.size(), atOrigin.size());
    // Positions come as x, y pairs, and each pair must move by exactly the offset. For example, a
    // glyph at (0, y0) lands at (10, y0 + 30).
    for (size_t i = 0; i < moved.size(); i += 2) {
        EXPECT_FLOAT_EQ(moved[i], atOrigin[i] + 10);
        EXPECT_FLOAT_EQ(moved[i + 1], atOrigin[i + 1] + 30);
    }

    // At width 70 and size 20, "Hello world" is expected to break. The last element, the final
    // glyph's y, must then exceed index 1, the first glyph's y.
    const std::vector<float> wrapped = blobPositions(shapeBlob(shaper.get(), "Hello world", sans.get(), 70).get());
    ASSERT_GE(wrapped.size(), 4u);
    EXPECT_GT(wrapped.back(), wrapped[1]) << "the second word starts a line below the first";
}

TEST(ShapeBlob, BlobDrawsWhereItWasPlaced) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    // The blob is shaped with its origin at x = 50 and drawn at (0, 0), so every inked pixel
    // should fall in the right half of the 100-wide canvas.
    Owned blob = shapeBlob(shaper.get(), "HH", sans.get(), 1000, 50, 30);
    tramu_test::HostCanvas canvas(100, 40);
    tramu_test::Paint black(0xFF000000);
    org_brondel_skia_Canvas__1nDrawTextBlob(canvas.canvas(), blob.get(), 0, 0, black.get());
    // Counts pixels whose top byte, the alpha of the 32-bit pixel, is nonzero. It scans every row
    // and the columns from left up to, but not including, right.
    auto inked = [&](int left, int right) {
        int count = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = left; x < right; ++x) count += canvas.pixel(x, y) >> 24 != 0;
        }
        return count;
    };
    EXPECT_EQ(inked(0, 50), 0);
    EXPECT_GT(inked(50, 100), 20);
}

TEST(ShapeLine, FeaturesReachTheShaperWithTheirRanges) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    Owned text = managedString("office");  // DejaVu Sans joins f, f and i into one glyph
    struct Case {
        std::vector<ShapingFeature> features;
        int32_t glyphs;
    };
    // "office" has six characters but four glyphs, because f, f and i join. Turning liga off over
    // 0 to -1, or over 1 to 4 (the f, f and i at indices 1, 2 and 3), gives six glyphs. Over 0 to
    // 1 it covers only the o, so the ligature stays and four glyphs remain.
    const Case cases[] = {
            {{}, 4},
            {{{kLiga, 0, 0, -1}}, 6},  // an end of -1 reaches past the text
            {{{kLiga, 0, 1, 4}}, 6},
            {{{kLiga, 0, 0, 1}}, 4},   // the ligature lies outside the range
    };
    for (const Case& c : cases) {
        Owned line = tramu_test::ownLine(org_brondel_skia_shaper_Shaper__1nShapeLine(
                shaper.get(), text.get(), sans.get(), static_cast<int32_t>(c.features.size()), c.features.data(), 0));
        EXPECT_EQ(org_brondel_skia_TextLine__1nGetGlyphsLength(line.get()), c.glyphs) << c.features.size();
    }
}

TEST(ShapeLine, OptionBitTwoChoosesTheDirectionOfTextWithoutStrongCharacters) {
    Ref typeface = tramu_test::typefaceFromFile(tramu_test::kDejaVuSans);
    Owned sans = tramu_test::fontOf(typeface.get(), 20);
    const uint16_t stop = org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface.get(), '.');
    const uint16_t comma = org_brondel_skia_Typeface__1nGetUTF32Glyph(typeface.get(), ',');
    // ".," has no strong characters, so only the direction setting decides the glyph order. Right
    // to left puts the comma's glyph first; left to right puts the stop's glyph first.
    const std::vector<uint16_t> leftToRight = {stop, comma}, rightToLeft = {comma, stop};
    // The test expects none of these option values to change the right-to-left default. Or-ing in
    // TRAMU_SHAPING_DEFAULT_LTR must flip the order for each of them.
    for (int32_t options : {0, 1, 2, 3, 8, 0x100}) {
        EXPECT_EQ(tramu_test::readLine(tramu_test::shapeLine(".,", sans.get(), options).get()).glyphs, rightToLeft)
                << options;
        EXPECT_EQ(tramu_test::readLine(tramu_test::shapeLine(".,", sans.get(), options | TRAMU_SHAPING_DEFAULT_LTR).get()).glyphs, leftToRight)
                << (options | TRAMU_SHAPING_DEFAULT_LTR);
    }
    // A strong character decides whatever the bit says.
    EXPECT_EQ(tramu_test::readLine(tramu_test::shapeLine(".,a", sans.get(), 0).get()).glyphs.front(), stop);
}

TEST(ShapeLine, CharactersThePrimaryFontLacksComeFromAFallbackFont) {
    Ref serif = tramu_test::typefaceFromFile(tramu_test::kDejaVuSerif);
    ASSERT_EQ(org_brondel_skia_Typeface__1nGetUTF32Glyph(serif.get(), 0x0633), 0) << "DejaVu Serif has no Arabic";
    Owned font = tramu_test::fontOf(serif.get(), 20);
    for (int32_t options : {0, TRAMU_SHAPING_DEFAULT_LTR}) {
        // Glyph count: a, b, c and the space make four; the Arabic letters make three; the space
        // and d, e, f make four more, for eleven in all.
        Owned line = tramu_test::shapeLine("abc \u0633\u0644\u0627\u0645 def", font.get(), options);
        const tramu_test::LineContents c = tramu_test::readLine(line.get());
        ASSERT_EQ(c.glyphs.size(), 11u);  // the Arabic lam and alef join into one glyph
        // Glyph 0 is the font's missing glyph, so every character must have found some font.
        for (uint16_t glyph : c.glyphs) EXPECT_NE(glyph, 0);
        // Left to right: "abc " in the serif, the Arabic in a fallback, then " " and "def".
        ASSERT_EQ(c.runPositions.size(), 4u);
        EXPECT_EQ(c.runPositions[0], 0);
        // Runs start at 0 and must strictly advance whichever default direction the options give,
        // because the strong characters fix the order.
        for (size_t i = 1; i < c.runPositions.size(); ++i) EXPECT_GT(c.runPositions[i], c.runPositions[i - 1]);
        EXPECT_EQ(c.glyphs.front(), org_brondel_skia_Typeface__1nGetUTF32Glyph(serif.get(), 'a'));
    }
}

// --- Shaping with what the host hands in -----------------------------------------------------------

class ShapeWithIterators : public tramu_test::CallbackTest {};

TEST_F(ShapeWithIterators, NativeIteratorsShapeIntoABlobBuilderHandler) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    // "office " is seven characters and the Arabic adds four, giving the eleven that the single
    // language run below covers.
    Owned text = managedString("office \u0633\u0644\u0627\u0645");
    Owned font = tramu_test::ownRunIterator(
            org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text.get(), sans.get(), 0, 0));
    Owned bidi = tramu_test::ownRunIterator(org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(text.get(), 0));
    Owned script = tramu_test::ownRunIterator(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(text.get()));
    auto language = tramu_test::oneLanguage(text.get(), 11);
    // The handler offsets everything it builds by (5, 7), which is why the first glyph's x is
    // checked against 5.
    Owned handler(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMake(text.get(), 5, 7),
                  org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer());
    const ShapingFeature noLigatures = {kLiga, 0, 0, -1};
    // The single feature turns ligatures off across the whole text, which is why the f, f and i
    // stay apart in the count below.
    org_brondel_skia_shaper_Shaper__1nShape(shaper.get(), text.get(), font.get(), bidi.get(), script.get(),
                                            language->get(), 1, &noLigatures, 12345, 1000, handler.get());

    Owned blob = ownBlob(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMakeBlob(handler.get()));
    ASSERT_NE(blob.get(), 0);
    EXPECT_EQ(blobGlyphs(blob.get()).size(), 10u);  // f, f and i apart; lam and alef still joined
    // Positions are x, y pairs, so index 0 is the first glyph's x after the handler's offset.
    EXPECT_EQ(blobPositions(blob.get())[0], 5);
    // The builder was emptied.
    EXPECT_EQ(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMakeBlob(handler.get()), 0);
}

TEST_F(ShapeWithIterators, BlobBuilderHandlerIsAlsoFreedAsAnyRunHandler) {
    Owned text = managedString("abc");
    // A TextBlobBuilderRunHandler is freed here through the general RunHandler finalizer, which
    // must handle that kind. The call below then gives the builder's own finalizer a 0 handle,
    // which it must tolerate.
    org_brondel_skia_impl_Managed__invokeFinalizer(
            org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer(),
            org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMake(text.get(), 0, 0));
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer(),
                                                   0);
}

TEST_F(ShapeWithIterators, EmptyTextCallsNothing) {
    Owned shaper = tramu_test::harfBuzzShaper();
    Owned text = managedString("");
    // Host iterators with no runs at all. With empty text the shaper must return before asking any
    // of them anything.
    tramu_test::HostRunIterator font(tramu_test::kFontRuns, text.get(), {});
    tramu_test::HostRunIterator bidi(tramu_test::kBidiRuns, text.get(), {});
    tramu_test::HostRunIterator script(tramu_test::kScriptRuns, text.get(), {});
    tramu_test::HostRunIterator language(tramu_test::kLanguageRuns, text.get(), {});
    tramu_test::HostRunHandler handler;
    org_brondel_skia_shaper_Shaper__1nShape(shaper.get(), text.get(), font.get(), bidi.get(), script.get(),
                                            language.get(), 0, nullptr, 0, 100, handler.get());
    EXPECT_TRUE(handler.log().empty());
    for (const tramu_test::HostRunIterator* it : {&font, &bidi, &script, &language}) {
        // All four callbacks of each iterator are checked, so a shaper that even asked whether an
        // iterator was at its end would fail.
        for (int64_t h : {it->onConsume(), it->onEndOfRun(), it->onAtEnd(), it->onCurrent()}) {
            EXPECT_EQ(host().calls(h), 0);
        }
    }
}

}  // namespace
