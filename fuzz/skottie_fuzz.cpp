// A host that plays JSON animations from outside, made directly or by a builder whose logger
// reports to the host; it seeks each to a few times and renders it onto a small raster canvas.
// The last bytes of an input pick the maker and the times; the rest is the JSON.
#include <string>
#include <vector>

#include "fuzz.h"
#include "support/text.h"
#include "tramu/callbacks.h"
#include "tramu/skottie.h"

using namespace tramu_fuzz;

namespace {

using Animation = OwnedBy<org_brondel_skia_skottie_Animation__1nGetFinalizer>;
using Builder = OwnedBy<org_brondel_skia_skottie_AnimationBuilder__1nGetFinalizer>;

constexpr int kSeeks = 3;

// The smallest host: its one callback object is the logger's, whose call reads the message the
// way a host's logger does. The handle it is given is the logger's own.
uint8_t noBoolean(int64_t) { return 0; }
int32_t noInt(int64_t) { return 0; }
void* noPointer(int64_t) { return nullptr; }
void releaseNothing(int64_t) {}
void onLog(int64_t logger) {
    tramu_test::managedText(org_brondel_skia_skottie_Logger__1nGetLogMessage(logger));
    if (const int64_t json = org_brondel_skia_skottie_Logger__1nGetLogJson(logger)) tramu_test::managedText(json);
    org_brondel_skia_skottie_Logger__1nGetLogLevel(logger);
}

Animation build(bool withBuilder, int32_t flags, const std::string& json) {
    if (!withBuilder) return Animation(org_brondel_skia_skottie_Animation__1nMakeFromString(json.c_str()));
    Builder builder(org_brondel_skia_skottie_AnimationBuilder__1nMake(flags));
    Shared logger(org_brondel_skia_skottie_Logger__1nMake());
    org_brondel_skia_skottie_Logger__1nInit(logger, logger);
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(builder, logger);
    return Animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(builder, json.c_str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool hosted = (tramu_initCallbacks(noBoolean, noInt, noPointer, onLog, releaseNothing), true);
    (void)hosted;
    FuzzedDataProvider in(data, size);
    const bool withBuilder = in.ConsumeBool();
    const int32_t builderFlags = in.ConsumeIntegralInRange(0, 3);
    const int32_t renderFlags = in.ConsumeIntegralInRange(0, 3);
    float times[kSeeks];
    for (float& t : times) t = in.ConsumeFloatingPointInRange<float>(-0.5f, 1.5f);
    const std::string json = in.ConsumeRemainingBytesAsString();

    Animation animation = build(withBuilder, builderFlags, json);
    if (!animation) return 0;
    float out[2];
    org_brondel_skia_skottie_Animation__1nGetSize(animation, out);
    org_brondel_skia_skottie_Animation__1nGetDuration(animation);
    org_brondel_skia_skottie_Animation__1nGetFPS(animation);
    org_brondel_skia_skottie_Animation__1nGetInPoint(animation);
    org_brondel_skia_skottie_Animation__1nGetOutPoint(animation);
    tramu_test::managedText(org_brondel_skia_skottie_Animation__1nGetVersion(animation));

    Shared surface = smallSurface();
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface);
    for (const float t : times) {
        org_brondel_skia_skottie_Animation__1nSeek(animation, t, 0);
        org_brondel_skia_skottie_Animation__1nRender(animation, canvas, 0, 0, 64, 64, renderFlags);
    }
    return 0;
}
