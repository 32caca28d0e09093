// PaintFilterCanvas family: a canvas whose paints pass through a host filter (TramuPaintFilterCanvas).
#include "graphics/TramuPaintFilterCanvas.h"
#include "interop/handles.h"
#include "tramu/paintfiltercanvas.h"

using namespace tramu;

// The host holds it as a canvas, like every canvas it draws on.
static TramuPaintFilterCanvas* filterCanvasOf(int64_t h) {
    return static_cast<TramuPaintFilterCanvas*>(ptr<SkCanvas>(h));
}

TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nMake(int64_t canvas, int32_t unrollDrawables) {
    return own<SkCanvas>(new TramuPaintFilterCanvas(ptr<SkCanvas>(canvas), toBool(unrollDrawables)));
}

TRAMU_API(void) org_brondel_skia_PaintFilterCanvas__1nInit(int64_t canvas, int64_t onFilter) {
    filterCanvasOf(canvas)->init(onFilter);
}

TRAMU_API(int64_t) org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(int64_t canvas) {
    return handle(filterCanvasOf(canvas)->paintBeingFiltered());
}
