/* Drawables: host-implemented TramuDrawable and any drawable a recorder finishes.
 *
 * Reference counted: the host's reference goes with the Drawable finaliser (which takes 0 and does
 * nothing). A recorder recording the drawable, the drawable a recorder finishes and a render node
 * keep references of their own, so its handles may be released after the host's finaliser, by
 * whichever holder goes last.
 *
 * A host drawable is asked through voidCall, on the thread of the export that draws it:
 * - onGetBounds, when Skia needs its bounds (drawn on a canvas, recorded, snapshotted, or
 *   _1nGetBounds): the host sets them with _1nSetBounds, as floats in the drawable's own
 *   coordinates. They stay until set again; empty until first set.
 * - onDraw, when it is drawn (by a canvas, _1nDraw, _1nMakePictureSnapshot, or a recording of it
 *   when that is finished as a picture or drawn): the host draws into _1nGetOnDrawCanvas. */
#ifndef TRAMU_DRAWABLE_H
#define TRAMU_DRAWABLE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMake(void);
/* Installs the draw handle, then the bounds handle, each releasing the one it replaces (not one
 * given again to the slot that holds it). */
TRAMU_API(void) org_brondel_skia_Drawable__1nInit(int64_t drawable, int64_t onGetBounds, int64_t onDraw);
TRAMU_API(void) org_brondel_skia_Drawable__1nSetBounds(int64_t drawable, float left, float top, float right,
                                                       float bottom);
TRAMU_API(void) org_brondel_skia_Drawable__1nGetBounds(int64_t drawable, float* out);
/* Borrowed: the canvas Skia is drawing the drawable into, valid during the onDraw call only and
 * never finalised; 0 outside one. */
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nGetOnDrawCanvas(int64_t drawable);
TRAMU_API(void) org_brondel_skia_Drawable__1nDraw(int64_t drawable, int64_t canvas, const float* matrix);
TRAMU_API(int64_t) org_brondel_skia_Drawable__1nMakePictureSnapshot(int64_t drawable);
TRAMU_API(int32_t) org_brondel_skia_Drawable__1nGetGenerationId(int64_t drawable);
TRAMU_API(void) org_brondel_skia_Drawable__1nNotifyDrawingChanged(int64_t drawable);

#endif
