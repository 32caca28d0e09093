// Blob bytes that other writers make: a typeface in Skia's own form, as any Skia program that
// writes its typefaces gives, and a reference to a typeface that was never written.
#include <gtest/gtest.h>

#include <cstdint>

#include "include/core/SkData.h"
#include "include/core/SkFont.h"
#include "include/core/SkSerialProcs.h"
#include "include/core/SkStream.h"
#include "include/core/SkTextBlob.h"
#include "include/core/SkTypeface.h"
#include "interop/handles.h"
#include "text/FontMgr.h"
#include "tramu/textblob.h"

using namespace tramu;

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

sk_sp<SkTypeface> firstTypeface(const SkTextBlob& blob) {
    SkTextBlob::Iter::Run run;
    SkTextBlob::Iter(blob).next(&run);
    return sk_ref_sp(run.fTypeface);
}

TEST(BlobTypefaces, ATypefaceInSkiasOwnFormIsRead) {
    SkSerialProcs procs;
    procs.fTypefaceProc = [](SkTypeface* typeface, void*) -> sk_sp<const SkData> { return typeface->serialize(); };
    const sk_sp<SkTextBlob> copy = readBack(hi()->serialize(procs));
    ASSERT_TRUE(copy);
    const sk_sp<SkTypeface> typeface = firstTypeface(*copy);
    ASSERT_TRUE(typeface);
    SkString family;
    typeface->getFamilyName(&family);
    EXPECT_STREQ(family.c_str(), "DejaVu Sans");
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
    const sk_sp<SkTypeface> typeface = firstTypeface(*copy);
    EXPECT_TRUE(!typeface || typeface->countGlyphs() == 0);
}

}  // namespace
