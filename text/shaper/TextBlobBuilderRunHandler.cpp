// TextBlobBuilderRunHandler family: Skia's handler that shapes into a text blob.
#include "interop/handles.h"
#include "modules/skshaper/include/SkShaper.h"
#include "tramu/runhandler.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer() {
    return finalizer<destroyAndFree<SkTextBlobBuilderRunHandler>>();
}

// The handler copies each run's text from the string, which the host keeps alive meanwhile.
TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMake(int64_t text, float x, float y) {
    return own(new SkTextBlobBuilderRunHandler(ptr<SkString>(text)->c_str(), {x, y}));
}

TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMakeBlob(int64_t handler) {
    return release(ptr<SkTextBlobBuilderRunHandler>(handler)->makeBlob());
}
