// PaintFilterCanvas family: a canvas whose paints pass through a host filter (TramuPaintFilterCanvas).
#include "graphics/TramuPaintFilterCanvas.h"
#include "interop/handles.h"
#include "tramu/paintfiltercanvas.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nMake(int64_t canvas, int32_t unrollDrawables) {
    return own(new TramuPaintFilterCanvas(ptr<SkCanvas>(canvas), toBool(unrollDrawables)));
}

TRAMU_API(void) org_brondel_skia_PaintFilterCanvas__1nInit(int64_t canvas, int64_t onFilter) {
    ptr<TramuPaintFilterCanvas>(canvas)->init(onFilter);
}

TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(int64_t canvas) {
    return handle(ptr<TramuPaintFilterCanvas>(canvas)->paintBeingFiltered());
}
