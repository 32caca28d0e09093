// The typefaces of serialised blobs as other writers and other machines give them: a typeface
// in Skia's own form, as any Skia program that writes its typefaces gives, a reference to a
// typeface that was never written, records of the previous version of this library, blobs read
// where their fonts are missing or another font has their name, names the system answers with
// another family, the empty typeface, records whose counts run past their end, and how often a
// reader asks the system for a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkFont.h"
#include "include/core/SkFontMgr.h"
#include "include/core/SkPaint.h"
#include "include/core/SkSerialProcs.h"
#include "include/core/SkStream.h"
#include "include/core/SkTextBlob.h"
#include "include/core/SkTypeface.h"
#include "interop/handles.h"
#include "support/child.h"
#include "support/font_configuration.h"
#include "support/test_font.h"
#include "text/BlobTypefaces.h"
#include "text/FontMgr.h"
#include "tramu/textblob.h"

using namespace tramu;
using tramu_test::FontConfiguration;

namespace {

// "Hi" in DejaVu Sans, made from the file so that its font data goes with it.
sk_sp<SkTextBlob> hi() {
    SkFont font(makeDefaultFontMgr()->makeFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), 20);
    return SkTextBlob::MakeFromString("Hi", font);
}

// The blob read back through the export, or null.
sk_sp<SkTextBlob> readBack(const sk_sp<SkData>& bytes) {
    return sk_sp<SkTextBlob>(ptr<SkTextBlob>(org_brondel_skia_TextBlob__1nMakeFromData(handle(bytes.get()))));
}

sk_sp<SkData> serialised(const SkTextBlob& blob) {
    return sk_sp<SkData>(ptr<SkData>(org_brondel_skia_TextBlob__1nSerializeToData(handle(&blob))));
}

std::vector<sk_sp<SkTypeface>> typefaces(const SkTextBlob& blob) {
    std::vector<sk_sp<SkTypeface>> all;
    SkTextBlob::Iter::Run run;
    for (SkTextBlob::Iter runs(blob); runs.next(&run);) all.push_back(sk_ref_sp(run.fTypeface));
    return all;
}

sk_sp<SkTypeface> firstTypeface(const SkTextBlob& blob) { return typefaces(blob).at(0); }

// The family of a run's typeface, or "empty" for the empty typeface (or none).
std::string describe(const sk_sp<SkTypeface>& typeface) {
    if (!typeface || typeface->uniqueID() == SkTypeface::MakeEmpty()->uniqueID()) return "empty";
    SkString family;
    typeface->getFamilyName(&family);
    return family.c_str();
}

// Whether the blob leaves ink on white, and the typeface of its first run.
std::string describeDrawing(const SkTextBlob& blob) {
    SkBitmap bitmap;
    bitmap.allocN32Pixels(160, 60);
    SkCanvas canvas(bitmap);
    canvas.clear(SK_ColorWHITE);
    canvas.drawTextBlob(&blob, 5, 45, SkPaint());
    bool ink = false;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) ink = ink || bitmap.getColor(x, y) != SK_ColorWHITE;
    }
    return std::string(ink ? "ink" : "blank") + " " + describe(firstTypeface(blob));
}

// What the previous version of this library wrote for each run's typeface: its tag and Skia's form,
// without font data for an installed face.
SkSerialProcs previousVersionForm() {
    SkSerialProcs procs;
    procs.fTypefaceProc = [](SkTypeface* typeface, void*) -> sk_sp<const SkData> {
        SkDynamicMemoryWStream out;
        out.write32(SkSetFourByteTag('t', 'm', 'T', 'F'));
        typeface->serialize(&out, SkTypeface::SerializeBehavior::kDontIncludeData);
        return out.detachAsData();
    };
    return procs;
}

TEST(BlobTypefaces, ATypefaceInSkiasOwnFormIsRead) {
    SkSerialProcs procs;
    procs.fTypefaceProc = [](SkTypeface* typeface, void*) -> sk_sp<const SkData> { return typeface->serialize(); };
    const sk_sp<SkTextBlob> copy = readBack(hi()->serialize(procs));
    ASSERT_TRUE(copy);
    EXPECT_EQ(describe(firstTypeface(*copy)), "DejaVu Sans");
}

// A reference to the first typeface written, where none was: the blob reads with an empty typeface.
TEST(BlobTypefaces, AReferenceToNoTypefaceGivesNone) {
    SkSerialProcs procs;
    procs.fTypefaceProc = [](SkTypeface*, void*) -> sk_sp<const SkData> {
        SkDynamicMemoryWStream out;
        out.write32(SkSetFourByteTag('t', 'm', 'T', 'R'));
        out.write32(0);
        return out.detachAsData();
    };
    const sk_sp<SkTextBlob> copy = readBack(hi()->serialize(procs));
    ASSERT_TRUE(copy);
    EXPECT_EQ(describe(firstTypeface(*copy)), "empty");
}

// A face record whose count of variation words or of name bytes is more than the record holds, as
// a damaged or hostile blob has. The count is refused before anything of its size is made, and the
// run reads with the empty typeface. It runs in a child whose memory is capped, where
// making 8 or 4 GiB for the count would end the child.
TEST(BlobTypefaces, CountsThatRunPastTheRecordAreRefused) {
    struct Case {
        const char* name;
        uint32_t words;       // variation design coordinates, four bytes each
        uint32_t nameLength;  // bytes of the PostScript name
    };
    for (const Case& c : {Case{"variation words", 0x7FFFFFFF, 0}, Case{"name bytes", 0, 0xFFFFFFFF}}) {
        SkSerialProcs procs;
        procs.fTypefaceCtx = const_cast<Case*>(&c);
        procs.fTypefaceProc = [](SkTypeface*, void* ctx) -> sk_sp<const SkData> {
            const Case& c = *static_cast<const Case*>(ctx);
            SkDynamicMemoryWStream out;
            out.write32(SkSetFourByteTag('t', 'm', 'T', 'I'));
            for (uint32_t word : {4000u, 2048u, 0u, c.words}) out.write32(word);  // glyphs, units per em, checksum
            if (c.words == 0) out.write32(c.nameLength);
            out.write("DejaVuSans", 10);
            return out.detachAsData();
        };
        const sk_sp<SkData> bytes = hi()->serialize(procs);
        const std::string read = tramu_test::outputOfChild(
                [&] {
                    const sk_sp<SkTextBlob> copy = readBack(bytes);
                    std::fputs(copy ? describe(firstTypeface(*copy)).c_str() : "no blob", stdout);
                },
                30);
        EXPECT_EQ(read, "empty") << c.name;
    }
}

// "Hi!" in the installed Inter: written by name, without font data. Its glyph ids (381 650 456)
// are other glyphs in other fonts.
sk_sp<SkTextBlob> interHi() {
    const SkFont font(makeDefaultFontMgr()->matchFamilyStyle("Inter", SkFontStyle()), 40);
    return SkTextBlob::MakeFromString("Hi!", font);
}

// Read where Inter is missing, or where another font is called Inter, the blob draws nothing
// rather than other glyphs; where Inter is installed, it draws Inter.
TEST(BlobTypefacesElsewhere, AFaceThatIsNotTheWritersDrawsNothing) {
    const sk_sp<SkTextBlob> blob = interHi();
    ASSERT_EQ(describeDrawing(*blob), "ink Inter");
    const sk_sp<SkData> current = serialised(*blob), previous = blob->serialize(previousVersionForm());

    const std::string dejaVu = "<dir>" + tramu_test::kDejaVuFolder.string() + "</dir>" + tramu_test::kGenerics;
    const FontConfiguration withInter("<dir>" + tramu_test::kInterFolder.string() + "</dir>" + dejaVu);
    const FontConfiguration withoutInter(dejaVu);
    const FontConfiguration anotherInter("<dir prefix=\"relative\">fonts</dir>" + dejaVu);
    // Squares for glyphs 1 to 700, so that Inter's glyph ids draw in it.
    std::vector<char32_t> codePoints;
    for (char32_t c = 0x4E00; c < 0x4E00 + 700; ++c) codePoints.push_back(c);
    anotherInter.writeTestFont("fonts/Inter.ttf", "Inter", codePoints);

    struct Case {
        const char* name;
        const FontConfiguration& config;
        const sk_sp<SkData>& bytes;
        const char* expected;
    };
    for (const Case& c : {
                 Case{"with Inter", withInter, current, "ink Inter"},
                 Case{"without Inter", withoutInter, current, "blank empty"},
                 Case{"without Inter, previous version's record", withoutInter, previous, "blank empty"},
                 Case{"another font called Inter", anotherInter, current, "blank empty"},
         }) {
        EXPECT_EQ(c.config.run([&] {
            const sk_sp<SkTextBlob> copy = readBack(c.bytes);
            return copy ? describeDrawing(*copy) : "no blob";
        }),
                  c.expected)
                << c.name;
    }
}

// A manager that counts the names it is asked for and answers as another.
class CountingFontMgr final : public SkFontMgr {
public:
    explicit CountingFontMgr(sk_sp<SkFontMgr> answering) : fAnswering(std::move(answering)) {}
    int asked() const { return fAsked; }

protected:
    int onCountFamilies() const override { return fAnswering->countFamilies(); }
    void onGetFamilyName(int index, SkString* name) const override { fAnswering->getFamilyName(index, name); }
    sk_sp<SkFontStyleSet> onCreateStyleSet(int index) const override { return fAnswering->createStyleSet(index); }
    sk_sp<SkFontStyleSet> onMatchFamily(const char family[]) const override {
        ++fAsked;
        return fAnswering->matchFamily(family);
    }
    sk_sp<SkTypeface> onMatchFamilyStyle(const char family[], const SkFontStyle& style) const override {
        ++fAsked;
        return fAnswering->matchFamilyStyle(family, style);
    }
    sk_sp<SkTypeface> onMatchFamilyStyleCharacter(const char family[], const SkFontStyle& style,
                                                  const char* bcp47[], int count, SkUnichar c) const override {
        return fAnswering->matchFamilyStyleCharacter(family, style, bcp47, count, c);
    }
    sk_sp<SkTypeface> onMakeFromData(sk_sp<SkData> data, int index) const override {
        return fAnswering->makeFromData(std::move(data), index);
    }
    sk_sp<SkTypeface> onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int index) const override {
        return fAnswering->makeFromStream(std::move(stream), index);
    }
    sk_sp<SkTypeface> onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                           const SkFontArguments& args) const override {
        return fAnswering->makeFromStream(std::move(stream), args);
    }
    sk_sp<SkTypeface> onMakeFromFile(const char path[], int index) const override {
        return fAnswering->makeFromFile(path, index);
    }
    sk_sp<SkTypeface> onLegacyMakeTypeface(const char family[], SkFontStyle style) const override {
        ++fAsked;
        return fAnswering->legacyMakeTypeface(family, style);
    }

private:
    sk_sp<SkFontMgr> fAnswering;
    mutable int fAsked = 0;
};

// Three runs in the installed DejaVu Sans (three sizes keep them apart).
sk_sp<SkTextBlob> threeRuns() {
    const sk_sp<SkTypeface> dejaVu = makeDefaultFontMgr()->matchFamilyStyle("DejaVu Sans", SkFontStyle());
    SkTextBlobBuilder builder;
    for (float size : {10.0f, 20.0f, 30.0f}) {
        const SkTextBlobBuilder::RunBuffer run = builder.allocRun(SkFont(dejaVu, size), 1, 0, size * 2);
        run.glyphs[0] = 43;
    }
    return builder.make();
}

// A record of its own for each run's typeface, as a crafted blob has: this library's record, or
// Skia's form without font data.
sk_sp<const SkData> ownRecord(SkTypeface* typeface, void*) {
    BlobTypefaceWriter writer(makeDefaultFontMgr());
    const SkSerialProcs procs = writer.procs();
    return procs.fTypefaceProc(typeface, procs.fTypefaceCtx);
}
sk_sp<const SkData> skiaForm(SkTypeface* typeface, void*) {
    return typeface->serialize(SkTypeface::SerializeBehavior::kDontIncludeData);
}

// A name the system has, and one it lacks, is asked for once however many runs give it.
TEST(BlobTypefaces, EachNameIsAskedForOncePerBlob) {
    struct Case {
        const char* name;
        SkSerialTypefaceProc record;
        sk_sp<SkFontMgr> system;
        const char* expected;
    };
    for (const Case& c : {
                 Case{"installed", ownRecord, makeDefaultFontMgr(), "DejaVu Sans"},
                 Case{"missing", ownRecord, SkFontMgr::RefEmpty(), "empty"},
                 Case{"installed, Skia's form", skiaForm, makeDefaultFontMgr(), "DejaVu Sans"},
                 Case{"missing, Skia's form", skiaForm, SkFontMgr::RefEmpty(), "empty"},
         }) {
        SCOPED_TRACE(c.name);
        SkSerialProcs procs;
        procs.fTypefaceProc = c.record;
        const sk_sp<SkData> bytes = threeRuns()->serialize(procs);
        const auto counting = sk_make_sp<CountingFontMgr>(c.system);
        BlobTypefaceReader reader(counting);
        const sk_sp<SkTextBlob> copy = SkTextBlob::Deserialize(bytes->data(), bytes->size(), reader.procs());
        ASSERT_TRUE(copy);
        for (const sk_sp<SkTypeface>& typeface : typefaces(*copy)) EXPECT_EQ(describe(typeface), c.expected);
        EXPECT_EQ(counting->asked(), 1);
    }
}

// Two runs in the empty typeface, as a font nobody gave a typeface has.
sk_sp<SkTextBlob> emptyTypefaceRuns() {
    SkTextBlobBuilder builder;
    for (float size : {10.0f, 20.0f}) builder.allocRun(SkFont(SkTypeface::MakeEmpty(), size), 1, 0, size).glyphs[0] = 43;
    return builder.make();
}

// The empty typeface has no name, so there is nothing for the system to find: it is written as
// such, without a look-up (a look-up of no name gives the default family), and reads back as itself.
TEST(BlobTypefaces, TheEmptyTypefaceIsWrittenWithoutAskingTheSystem) {
    const auto system = sk_make_sp<CountingFontMgr>(makeDefaultFontMgr());
    BlobTypefaceWriter writer(system);
    const sk_sp<SkData> bytes = emptyTypefaceRuns()->serialize(writer.procs());
    EXPECT_EQ(system->asked(), 0);
    const sk_sp<SkTextBlob> copy = readBack(bytes);
    ASSERT_TRUE(copy);
    for (const sk_sp<SkTypeface>& typeface : typefaces(*copy)) EXPECT_EQ(describe(typeface), "empty");
}

// Skia and the previous version of this library write the empty typeface as a face without a
// name: reading it asks the system for nothing and gives the empty typeface.
TEST(BlobTypefaces, AFaceWithoutANameIsNotLookedUp) {
    SkSerialProcs skiasOwn;
    skiasOwn.fTypefaceProc = [](SkTypeface* typeface, void*) -> sk_sp<const SkData> { return typeface->serialize(); };
    SkSerialProcs withoutData;
    withoutData.fTypefaceProc = skiaForm;
    struct Case {
        const char* name;
        SkSerialProcs procs;
    };
    for (const Case& c : {Case{"Skia's form", skiasOwn}, Case{"Skia's form without data", withoutData},
                          Case{"previous version's record", previousVersionForm()}}) {
        SCOPED_TRACE(c.name);
        const sk_sp<SkData> bytes = emptyTypefaceRuns()->serialize(c.procs);
        const auto system = sk_make_sp<CountingFontMgr>(makeDefaultFontMgr());
        BlobTypefaceReader reader(system);
        const sk_sp<SkTextBlob> copy = SkTextBlob::Deserialize(bytes->data(), bytes->size(), reader.procs());
        ASSERT_TRUE(copy);
        for (const sk_sp<SkTypeface>& typeface : typefaces(*copy)) EXPECT_EQ(describe(typeface), "empty");
        EXPECT_EQ(system->asked(), 0);
    }
}

// A record that names its family but not its face, as Skia and the previous version wrote them,
// takes the installed face only where it is of the family named, in any case: never the family the
// configuration binds to a name strongly (a renamed font, whose glyph ids are another font's) or
// gives a generic name.
TEST(BlobTypefaces, AFamilyTheSystemAnswersForAnotherNameIsNotTaken) {
    SkSerialProcs withoutData;
    withoutData.fTypefaceProc = skiaForm;
    struct Case {
        const char* family;  // of the face the blob was made with
        const char* expected;
    };
    for (const Case& c : {Case{"Bitstream Vera Sans", "empty"}, Case{"sans-serif", "empty"},
                          Case{"dejavu sans", "DejaVu Sans"}}) {
        const std::vector<uint8_t> font = tramu_test::makeTestFont(c.family, {U'H', U'i'});
        const sk_sp<SkTypeface> typeface =
                makeDefaultFontMgr()->makeFromData(SkData::MakeWithCopy(font.data(), font.size()));
        ASSERT_TRUE(typeface) << c.family;
        const sk_sp<SkTextBlob> blob = SkTextBlob::MakeFromString("Hi", SkFont(typeface, 20));
        for (const SkSerialProcs& procs : {withoutData, previousVersionForm()}) {
            const sk_sp<SkTextBlob> copy = readBack(blob->serialize(procs));
            ASSERT_TRUE(copy) << c.family;
            EXPECT_EQ(describe(firstTypeface(*copy)), c.expected) << c.family;
        }
    }
}

}  // namespace
