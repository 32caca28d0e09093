// Picture family: replay, serialisation in Skia's picture format, placeholders and picture shaders.
#include "graphics/PictureSerialProcs.h"
#include "graphics/VarkelAbortCallback.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkPicture.h"
#include "include/core/SkShader.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "tramu/picture.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakeFromData(int64_t data) {
    // The procs are used to decode images embedded in the data; Skia gives back null when the data
    // is not a valid picture.
    const SkDeserialProcs procs = pngImageDeserialProcs();
    return release(SkPicture::MakeFromData(ptr<SkData>(data), &procs));
}

TRAMU_API(void) org_brondel_skia_Picture__1nPlayback(int64_t picture, int64_t canvas, int64_t abortHandle) {
    // A zero abort handle means playback runs to the end with no callback.
    if (!abortHandle) return ptr<SkPicture>(picture)->playback(ptr<SkCanvas>(canvas));
    VarkelAbortCallback abort(abortHandle);  // releases the handle when the playback returns
    // The callback is asked between drawing ops and can stop playback early.
    ptr<SkPicture>(picture)->playback(ptr<SkCanvas>(canvas), &abort);
}

TRAMU_API(void) org_brondel_skia_Picture__1nGetCullRect(int64_t picture, float* out) {
    copyRectToHost(ptr<SkPicture>(picture)->cullRect(), out);
}

TRAMU_API(int32_t) org_brondel_skia_Picture__1nGetUniqueId(int64_t picture) {
    // The unsigned ID is cast, so IDs above the int32 range come back negative.
    return static_cast<int32_t>(ptr<SkPicture>(picture)->uniqueID());
}

TRAMU_API(int64_t) org_brondel_skia_Picture__1nSerializeToData(int64_t picture) {
    const SkSerialProcs procs = pngImageSerialProcs();
    return release(ptr<SkPicture>(picture)->serialize(&procs));
}

TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakePlaceholder(float left, float top, float right, float bottom) {
    return release(SkPicture::MakePlaceholder(SkRect::MakeLTRB(left, top, right, bottom)));
}

TRAMU_API(int32_t) org_brondel_skia_Picture__1nGetApproximateOpCount(int64_t picture) {
    // Passing false counts only this picture's own ops, not the ops inside pictures it draws.
    return ptr<SkPicture>(picture)->approximateOpCount(false);
}

TRAMU_API(int64_t) org_brondel_skia_Picture__1nGetApproximateBytesUsed(int64_t picture) {
    return static_cast<int64_t>(ptr<SkPicture>(picture)->approximateBytesUsed());
}

TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakeShader(int64_t picture, int32_t tileModeX, int32_t tileModeY,
                                                          int32_t filterMode, const float* localMatrix,
                                                          int32_t hasTile, float tileLeft, float tileBottom,
                                                          float tileTop, float tileRight) {
    const SkRect tile = SkRect::MakeLTRB(tileLeft, tileTop, tileRight, tileBottom);
    // With no tile rectangle, Skia tiles by the picture's cull rectangle.
    return release(ptr<SkPicture>(picture)->makeShader(
            static_cast<SkTileMode>(tileModeX), static_cast<SkTileMode>(tileModeY),
            static_cast<SkFilterMode>(filterMode), toMatrix(localMatrix).get(), toBool(hasTile) ? &tile : nullptr));
}
