/* A canvas that asks the host to filter or veto the paint of every drawing operation.
 *
 * For each operation drawn with a paint, the canvas calls booleanCall with its onFilter handle,
 * on the thread that draws. The host may change the paint through _1nGetOnFilterPaint and the
 * Paint exports, then answers 1 to draw the operation with that paint, 0 to skip it. A picture
 * drawn on it is passed once, with the paint it is drawn with, not with the paints recorded inside
 * it; a drawable is passed once with a default paint, or operation by operation when the canvas
 * was made to unroll drawables. */
#ifndef TRAMU_PAINTFILTERCANVAS_H
#define TRAMU_PAINTFILTERCANVAS_H

#include "tramu/api.h"

/* An owned canvas over the target, freed with the Canvas finaliser. */
TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nMake(int64_t canvas, int32_t unrollDrawables);
/* Releases the handle it replaces, unless given the one it holds; the Canvas finaliser releases the
 * last one. */
TRAMU_API(void) org_brondel_skia_PaintFilterCanvas__1nInit(int64_t canvas, int64_t onFilter);
/* Borrowed: the paint of the operation being filtered, valid during the onFilter call only and
 * never finalised; 0 outside one. */
TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(int64_t canvas);

#endif
