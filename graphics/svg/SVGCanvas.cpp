// SVG canvases: ordinary canvases (Canvas finaliser) whose drawing is written as SVG text into a
// memory stream that the host keeps alive longer than the canvas.
#include "include/core/SkCanvas.h"
#include "include/core/SkRect.h"
#include "include/core/SkStream.h"
#include "include/svg/SkSVGCanvas.h"
#include "interop/handles.h"
#include "tramu/svg.h"

using namespace tramu;

// The flags are SkSVGCanvas's own option bits, passed through.
static int64_t makeSVGCanvas(float left, float top, float right, float bottom, int64_t stream, int32_t flags) {
    const SkRect bounds = SkRect::MakeLTRB(left, top, right, bottom);
    return own(SkSVGCanvas::Make(bounds, ptr<SkWStream>(stream), static_cast<uint32_t>(flags)).release());
}

TRAMU_API(int64_t) org_brondel_skia_svg_SVGCanvasQorv__1nMake(float left, float top, float right, float bottom,
                                                               int64_t stream, int32_t flags) {
    return makeSVGCanvas(left, top, right, bottom, stream, flags);
}

TRAMU_API(int64_t) org_brondel_skia_svg_SVGCanvas__1nMake(float left, float top, float right, float bottom,
                                                           int64_t stream, int32_t flags) {
    return makeSVGCanvas(left, top, right, bottom, stream, flags);
}
