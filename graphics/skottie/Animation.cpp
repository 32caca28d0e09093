// Skottie animations: held by the host alone, seeked and rendered frame by frame. Skottie keeps
// its times in doubles; they cross the interface as floats.
#include "graphics/skottie/animation_json.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/skottie/include/Skottie.h"
#include "modules/sksg/include/SkSGInvalidationController.h"
#include "text/FontMgr.h"
#include "tramu/skottie.h"

using namespace tramu;
using skottie::Animation;

static Animation* animationOf(int64_t h) { return ptr<Animation>(h); }
static sksg::InvalidationController* controllerOf(int64_t h) { return ptr<sksg::InvalidationController>(h); }

// Nothing but the host holds an animation, so it goes at once whatever its count says.
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nGetFinalizer() {
    return finalizer<destroyAndFree<Animation>>();
}

// --- Makers: without a logger, skottie's messages are dropped ---------------------------------

// A default builder; its text layers are set with the system's fonts, as skottie did when Skia
// still had a process-wide default font manager.
static Animation::Builder defaultBuilder() {
    Animation::Builder builder;
    builder.setFontManager(makeDefaultFontMgr());
    return builder;
}

TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromString(const char* json) {
    const SkString text = toSkString(json);
    return release(buildFromJson(defaultBuilder(), text.c_str(), text.size()));
}

TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromFile(const char* path) {
    return release(buildFromFile(defaultBuilder(), toSkString(path).c_str()));
}

// The build shares the host's data, and keeps nothing of it.
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromData(int64_t data) {
    return release(buildFromData(defaultBuilder(), sk_ref_sp(ptr<SkData>(data))));
}

// --- Frames ----------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_skottie_Animation__1nRender(int64_t animation, int64_t canvas, float left, float top,
                                                             float right, float bottom, int32_t flags) {
    const SkRect dst = SkRect::MakeLTRB(left, top, right, bottom);
    animationOf(animation)->render(ptr<SkCanvas>(canvas), &dst, static_cast<Animation::RenderFlags>(flags));
}

// Progress is scaled in double, as skottie's own progress seek does.
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeek(int64_t animation, float t, int64_t controller) {
    Animation* self = animationOf(animation);
    self->seekFrameTime(static_cast<double>(t) * self->duration(), controllerOf(controller));
}

TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeekFrame(int64_t animation, float frame, int64_t controller) {
    animationOf(animation)->seekFrame(frame, controllerOf(controller));
}

TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeekFrameTime(int64_t animation, float seconds,
                                                                    int64_t controller) {
    animationOf(animation)->seekFrameTime(seconds, controllerOf(controller));
}

// --- Timing and size -------------------------------------------------------------------------

TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetDuration(int64_t animation) {
    return static_cast<float>(animationOf(animation)->duration());
}

TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetFPS(int64_t animation) {
    return static_cast<float>(animationOf(animation)->fps());
}

TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetInPoint(int64_t animation) {
    return static_cast<float>(animationOf(animation)->inPoint());
}

TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetOutPoint(int64_t animation) {
    return static_cast<float>(animationOf(animation)->outPoint());
}

TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nGetVersion(int64_t animation) {
    return handle(&animationOf(animation)->version());
}

TRAMU_API(void) org_brondel_skia_skottie_Animation__1nGetSize(int64_t animation, float* size) {
    const SkSize& extent = animationOf(animation)->size();
    copyPointToHost({extent.width(), extent.height()}, size);
}
