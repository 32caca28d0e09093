/* A canvas that asks the host to filter or veto the paint of every drawing operation. */
#ifndef TRAMU_PAINTFILTERCANVAS_H
#define TRAMU_PAINTFILTERCANVAS_H

#include "tramu/api.h"

/* An owned canvas over the target, freed with the Canvas finaliser. */
TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nMake(int64_t canvas, int32_t unrollDrawables);
TRAMU_API(void) org_brondel_skia_PaintFilterCanvas__1nInit(int64_t canvas, int64_t onFilter);
TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(int64_t canvas);

#endif
