// SVG documents: parsed from byte data, reference counted (shared release), rendered at their
// container size onto any canvas.
#include "include/core/SkCanvas.h"
#include "include/core/SkData.h"
#include "include/core/SkStream.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/svg/include/SkSVGDOM.h"
#include "text/FontMgr.h"
#include "tramu/svg.h"

using namespace tramu;

static SkSVGDOM* domOf(int64_t h) { return ptr<SkSVGDOM>(h); }

// The stream shares the host's data for the parse only. Text is set with the system's fonts, as
// SVG documents did when Skia still had a process-wide default font manager.
TRAMU_API(int64_t) org_brondel_skia_svg_SVGDOM__1nMakeFromData(int64_t data) {
    SkMemoryStream stream(sk_ref_sp(ptr<SkData>(data)));
    return release(SkSVGDOM::Builder().setFontManager(makeDefaultFontMgr()).make(stream));
}

TRAMU_API(int64_t) org_brondel_skia_svg_SVGDOM__1nGetRoot(int64_t dom) {
    return release(sk_ref_sp(domOf(dom)->getRoot()));
}

TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nGetContainerSize(int64_t dom, float* size) {
    const SkSize container = domOf(dom)->containerSize();
    copyPointToHost({container.width(), container.height()}, size);
}

TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nSetContainerSize(int64_t dom, float width, float height) {
    domOf(dom)->setContainerSize(SkSize::Make(width, height));
}

TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nRender(int64_t dom, int64_t canvas) {
    domOf(dom)->render(ptr<SkCanvas>(canvas));
}
