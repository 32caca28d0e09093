// Skottie animation builders: flags, a font manager and a logger, reused for any number of builds.
// Held by the host alone; the builder keeps its own references to what it is given.
#include "graphics/skottie/TramuLogger.h"
#include "graphics/skottie/animation_json.h"
#include "include/core/SkData.h"
#include "include/core/SkFontMgr.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/skottie/include/Skottie.h"
#include "text/FontMgr.h"
#include "tramu/skottie.h"

using namespace tramu;
using Builder = skottie::Animation::Builder;

static Builder* builderOf(int64_t h) { return ptr<Builder>(h); }

TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nGetFinalizer() {
    return finalizer<destroyAndFree<Builder>>();
}

// A builder without a font manager of the host's sets text with the system's fonts, as skottie
// did when Skia still had a process-wide default font manager.
static sk_sp<SkFontMgr> orSystemFonts(sk_sp<SkFontMgr> fonts) { return fonts ? fonts : makeDefaultFontMgr(); }

TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nMake(int32_t flags) {
    auto* builder = new Builder(static_cast<uint32_t>(flags));
    builder->setFontManager(orSystemFonts(nullptr));
    return own(builder);
}

TRAMU_API(void) org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(int64_t builder, int64_t fontManager) {
    builderOf(builder)->setFontManager(orSystemFonts(sk_ref_sp(ptr<SkFontMgr>(fontManager))));
}

TRAMU_API(void) org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(int64_t builder, int64_t logger) {
    builderOf(builder)->setLogger(sk_ref_sp(ptr<TramuLogger>(logger)));
}

// --- Builds: failures go to the logger, when there is one, and give 0 -------------------------

// Skottie hands the builder's logger over to the animation it builds, which would leave later
// builds silent; building on a copy keeps the host's builder whole for every build.
static Builder buildingCopy(int64_t h) { return Builder(*builderOf(h)); }

TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(int64_t builder, const char* json) {
    const SkString text = toSkString(json);
    return release(buildFromJson(buildingCopy(builder), text.c_str(), text.size()));
}

TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(int64_t builder, const char* path) {
    return release(buildFromFile(buildingCopy(builder), toSkString(path).c_str()));
}

// The build shares the host's data, and keeps nothing of it; no data builds from no bytes.
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(int64_t builder, int64_t data) {
    return release(buildFromData(buildingCopy(builder), sk_ref_sp(ptr<SkData>(data))));
}
