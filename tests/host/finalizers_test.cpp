// Every family's finaliser given 0, as a host's wrapper finalises one whose object was never made
// or has been handed on: it returns without effect. The finalisers that drop a reference, the
// shared release, and the output stream's (whose export ends the process) are never given 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "support/exports.h"
#include "tramu/backendrendertarget.h"
#include "tramu/backendtexture.h"
#include "tramu/bbhfactory.h"
#include "tramu/bitmap.h"
#include "tramu/breakiterator.h"
#include "tramu/canvas.h"
#include "tramu/codec.h"
#include "tramu/drawable.h"
#include "tramu/dynamic_memory_wstream.h"
#include "tramu/font.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/paragraph.h"
#include "tramu/paragraph_builder.h"
#include "tramu/paragraph_line_metrics.h"
#include "tramu/paragraph_strut_style.h"
#include "tramu/paragraph_style.h"
#include "tramu/paragraph_text_box.h"
#include "tramu/paragraph_text_style.h"
#include "tramu/path.h"
#include "tramu/path_builder.h"
#include "tramu/path_measure.h"
#include "tramu/path_segment_iterator.h"
#include "tramu/picturerecorder.h"
#include "tramu/pixmap.h"
#include "tramu/region.h"
#include "tramu/runhandler.h"
#include "tramu/runiterator.h"
#include "tramu/runtimeeffect.h"
#include "tramu/runtimeshaderbuilder.h"
#include "tramu/shaper.h"
#include "tramu/skottie.h"
#include "tramu/sksg.h"
#include "tramu/textblob_builder.h"
#include "tramu/textblob_iter.h"

namespace {

// Pairs an export's name, used for test names and the table check, with the getter whose result is
// that finaliser's address.
struct Finalizer {
    const char* exportName;
    int64_t (*get)();
};

// gtest calls this to print a parameter, so failures show the export name instead of raw bytes.
void PrintTo(const Finalizer& finalizer, std::ostream* os) { *os << finalizer.exportName; }

// Stringising the getter makes the recorded name always match the function that is stored.
#define FINALIZER(getter) Finalizer{#getter, getter}

// Each getter listed here has its finaliser invoked with 0, one test per entry.
const Finalizer kTakingZero[] = {
        FINALIZER(org_brondel_skia_ManagedString__1nGetFinalizer),
        FINALIZER(org_brondel_skia_U16String__1nGetFinalizer),
        FINALIZER(org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer),

        FINALIZER(org_brondel_skia_BackendRenderTarget__1nGetFinalizer),
        FINALIZER(org_brondel_skia_BackendTexture__1nGetFinalizer),
        FINALIZER(org_brondel_skia_BBHFactory__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Bitmap__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Canvas__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Codec__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Drawable__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Paint__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Path__1nGetFinalizer),
        FINALIZER(org_brondel_skia_PathBuilder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_PathMeasure__1nGetFinalizer),
        FINALIZER(org_brondel_skia_PathSegmentIterator__1nGetFinalizer),
        FINALIZER(org_brondel_skia_PictureRecorder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Pixmap__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Region__1nGetFinalizer),
        FINALIZER(org_brondel_skia_RuntimeShaderBuilder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_skottie_Animation__1nGetFinalizer),
        FINALIZER(org_brondel_skia_skottie_AnimationBuilder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_sksg_InvalidationController_nGetFinalizer),

        FINALIZER(org_brondel_skia_BreakIterator__1nGetFinalizer),
        FINALIZER(org_brondel_skia_Font__1nGetFinalizer),
        FINALIZER(org_brondel_skia_TextBlobBuilder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_TextBlob_Iter__1nGetFinalizer),
        FINALIZER(org_brondel_skia_paragraph_Paragraph__1nGetFinalizer),
        FINALIZER(org_brondel_skia_paragraph_ParagraphBuilder__1nGetFinalizer),
        FINALIZER(org_brondel_skia_paragraph_ParagraphStyle__1nGetFinalizer),
        FINALIZER(org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer),
        FINALIZER(org_brondel_skia_paragraph_TextStyle__1nGetFinalizer),
        FINALIZER(org_brondel_skia_shaper_Shaper__1nGetFinalizer),
        FINALIZER(org_brondel_skia_shaper_ManagedRunIterator__1nGetFinalizer),
        FINALIZER(org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer),
        FINALIZER(org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer),
        FINALIZER(org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer),
};

// Names only, because these finalisers are never called here. The table check below still needs
// them, so every finaliser export is accounted for.
const char* const kNeverGivenZero[] = {
        "org_brondel_skia_ColorSpace__1nGetFinalizer",   "org_brondel_skia_Data__1nGetFinalizer",
        "org_brondel_skia_PixelRef__1nGetFinalizer",     "org_brondel_skia_TextBlob__1nGetFinalizer",
        "org_brondel_skia_TextLine__1nGetFinalizer",     "org_brondel_skia_impl_RefCnt__getFinalizer",
        "org_brondel_skia_OutputWStream__1nGetFinalizer",
};

class FinalizerOfEveryFamily : public ::testing::TestWithParam<Finalizer> {};

// Each family runs as a test of its own, so a finaliser that crashes on 0 is named by its test.
TEST_P(FinalizerOfEveryFamily, IgnoresZero) {
    // No expectation: the test passes by returning without a crash.
    org_brondel_skia_impl_Managed__invokeFinalizer(GetParam().get(), 0);
}

// Test names strip the prefix and the getter suffix. For example,
// "org_brondel_skia_Font__1nGetFinalizer" becomes "Font", and
// "org_brondel_skia_sksg_InvalidationController_nGetFinalizer" becomes
// "sksg_InvalidationController". gtest needs each result to be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, FinalizerOfEveryFamily, ::testing::ValuesIn(kTakingZero), [](const auto& info) {
    return std::regex_replace(info.param.exportName, std::regex("^org_brondel_skia_|_+1?n?GetFinalizer$"), "");
});

// The exports that free what is not a family's object, given 0 alike.
TEST(FreeingExportsBesideTheFinalisers, IgnoreZero) {
    // Like the finaliser tests, these pass by returning.
    org_brondel_skia_Codec__1nFramesInfo_Delete(0);
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(0);
    org_brondel_skia_paragraph_LineMetrics__1nDisposeArray(0);
    org_brondel_skia_paragraph_TextBox__1nDisposeArray(0);
}

// A family added later is put in one list or the other.
TEST(FinalizerTable, NamesEveryFinaliserExport) {
    // The two lists are joined into one set and compared with every declared export ending in
    // "getFinalizer" or "GetFinalizer". The lower-case form covers the RefCnt getter.
    std::set<std::string> listed(std::begin(kNeverGivenZero), std::end(kNeverGivenZero));
    for (const Finalizer& finalizer : kTakingZero) listed.insert(finalizer.exportName);
    std::set<std::string> declared;
    for (const std::string& name : tramu_test::declaredExports()) {
        if (std::regex_search(name, std::regex("[gG]etFinalizer$"))) declared.insert(name);
    }
    EXPECT_EQ(listed, declared);
}

}  // namespace
