/* Drawables: host-implemented TramuDrawable and any drawable a recorder finishes. */
#ifndef TRAMU_DRAWABLE_H
#define TRAMU_DRAWABLE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMake(void);
TRAMU_API(void) org_brondel_skia_Drawable__1nInit(int64_t drawable, int64_t onGetBounds, int64_t onDraw);
TRAMU_API(void) org_brondel_skia_Drawable__1nSetBounds(int64_t drawable, float left, float top, float right,
                                                       float bottom);
TRAMU_API(void) org_brondel_skia_Drawable__1nGetBounds(int64_t drawable, float* out);
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetOnDrawCanvas(int64_t drawable);
TRAMU_API(void) org_brondel_skia_Drawable__1nDraw(int64_t drawable, int64_t canvas, const float* matrix);
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMakePictureSnapshot(int64_t drawable);
TRAMU_API(int32_t) org_brondel_skia_Drawable__1nGetGenerationId(int64_t drawable);
TRAMU_API(void) org_brondel_skia_Drawable__1nNotifyDrawingChanged(int64_t drawable);

#endif
