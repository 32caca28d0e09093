// The root svg element: its position, size, aspect ratio and view box.
#include "interop/convert.h"
#include "interop/handles.h"
#include "modules/svg/include/SkSVGRenderContext.h"
#include "modules/svg/include/SkSVGSVG.h"
#include "tramu/svg.h"

using namespace tramu;

static SkSVGSVG* svgOf(int64_t h) { return ptr<SkSVGSVG>(h); }

// The unit is Skia's SkSVGLength::Unit value, carried as an int and cast without change.
static SkSVGLength toSVGLength(float value, int32_t unit) {
    return SkSVGLength(value, static_cast<SkSVGLength::Unit>(unit));
}

// Skia's SkSVGTag value for the element, widened to int32.
TRAMU_API(int32_t) org_brondel_skia_svg_SVGSVG__1nGetTag(int64_t svg) {
    return static_cast<int32_t>(svgOf(svg)->tag());
}

// --- Getters ---------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetX(int64_t svg, int32_t* length) {
    // Each length getter writes through copySVGLengthToHost into the host's int32 array, so x, y,
    // width and height share one layout.
    copySVGLengthToHost(svgOf(svg)->getX(), length);
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetY(int64_t svg, int32_t* length) {
    copySVGLengthToHost(svgOf(svg)->getY(), length);
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetWidth(int64_t svg, int32_t* length) {
    copySVGLengthToHost(svgOf(svg)->getWidth(), length);
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetHeight(int64_t svg, int32_t* length) {
    copySVGLengthToHost(svgOf(svg)->getHeight(), length);
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(int64_t svg, int32_t* ratio) {
    copyPreserveAspectRatioToHost(svgOf(svg)->getPreserveAspectRatio(), ratio);
}

// The rectangle is written only when the element has a view box; with none the array is left
// untouched and 0 comes back, so the host checks the result before reading it.
TRAMU_API(uint8_t) org_brondel_skia_svg_SVGSVG__1nGetViewBox(int64_t svg, float* viewBox) {
    const std::optional<SkSVGViewBoxType>& box = svgOf(svg)->getViewBox();
    if (box) copyRectToHost(*box, viewBox);
    return fromBool(box.has_value());
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetIntrinsicSize(int64_t svg, float viewportWidth, float viewportHeight,
                                                               float dpi, float* size) {
    // The width and height lengths are resolved through a length context built from the viewport
    // size and dpi, and go out as width then height.
    const SkSize intrinsic = svgOf(svg)->intrinsicSize(SkSVGLengthContext({viewportWidth, viewportHeight}, dpi));
    copyPointToHost({intrinsic.width(), intrinsic.height()}, size);
}

// --- Setters ---------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetX(int64_t svg, float value, int32_t unit) {
    svgOf(svg)->setX(toSVGLength(value, unit));
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetY(int64_t svg, float value, int32_t unit) {
    svgOf(svg)->setY(toSVGLength(value, unit));
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetWidth(int64_t svg, float value, int32_t unit) {
    svgOf(svg)->setWidth(toSVGLength(value, unit));
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetHeight(int64_t svg, float value, int32_t unit) {
    svgOf(svg)->setHeight(toSVGLength(value, unit));
}

// Skia keeps the alignment in one byte.
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetPreserveAspectRatio(int64_t svg, int32_t align, int32_t scale) {
    SkSVGPreserveAspectRatio ratio;
    // Only the low 8 bits of align are kept, so 0x105 becomes 0x05; scale is cast unmasked.
    ratio.fAlign = static_cast<SkSVGPreserveAspectRatio::Align>(align & 0xFF);
    ratio.fScale = static_cast<SkSVGPreserveAspectRatio::Scale>(scale);
    svgOf(svg)->setPreserveAspectRatio(ratio);
}

TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetViewBox(int64_t svg, float left, float top, float right,
                                                         float bottom) {
    // The view box arrives as edges, not origin and size: a box at (10, 20) of 100 by 50 is passed
    // as 10, 20, 110, 70.
    svgOf(svg)->setViewBox(SkRect::MakeLTRB(left, top, right, bottom));
}
