/* Pictures: replay with a host abort callback, serialisation, placeholders and picture shaders. */
#ifndef TRAMU_PICTURE_H
#define TRAMU_PICTURE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakeFromData(int64_t data);
/* abortHandle 0 plays the whole picture. Otherwise booleanCall(abortHandle) is asked before drawing
 * operations, and an answer of 1 stops the playback; the handle is released when it returns. */
TRAMU_API(void) org_brondel_skia_Picture__1nPlayback(int64_t picture, int64_t canvas, int64_t abortHandle);
TRAMU_API(void) org_brondel_skia_Picture__1nGetCullRect(int64_t picture, float* out);
TRAMU_API(int32_t) org_brondel_skia_Picture__1nGetUniqueId(int64_t picture);
TRAMU_API(int64_t) org_brondel_skia_Picture__1nSerializeToData(int64_t picture);
TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakePlaceholder(float left, float top, float right, float bottom);
TRAMU_API(int32_t) org_brondel_skia_Picture__1nGetApproximateOpCount(int64_t picture);
TRAMU_API(int64_t) org_brondel_skia_Picture__1nGetApproximateBytesUsed(int64_t picture);
/* The tile floats come as left, bottom, top, right. */
TRAMU_API(int64_t) org_brondel_skia_Picture__1nMakeShader(int64_t picture, int32_t tileModeX, int32_t tileModeY,
                                                          int32_t filterMode, const float* localMatrix,
                                                          int32_t hasTile, float tileLeft, float tileBottom,
                                                          float tileTop, float tileRight);

#endif
