/* SVG in both directions: canvases that write what is drawn on them as SVG text, and SVG documents
 * parsed from byte data and rendered onto any canvas.
 *
 * SVG canvases are freed with the canvas finaliser; the document's closing markup is written then,
 * so the host finalises the canvas before it reads the stream. Documents and nodes are reference
 * counted and released with the shared release; a node outlives its document while it is held.
 *
 * Lengths reach the host as 2 ints, the bits of the float value and then the unit; aspect ratios as
 * 2 ints, alignment and then scale mode; view boxes as 4 floats left, top, right, bottom.
 * unit: SkSVGLength::Unit, 0 unknown, 1 number, 2 percentage, 3 em, 4 ex, 5 px, 6 cm, 7 mm, 8 in,
 * 9 pt, 10 pc. align: SkSVGPreserveAspectRatio::Align, x in bits 0-1 and y in bits 2-3 (0 min,
 * 1 mid, 2 max; xMidYMid is 5), 16 none. scale: its Scale, 0 meet, 1 slice. Tags: SkSVGTag (39 svg). */
#ifndef TRAMU_SVG_H
#define TRAMU_SVG_H

#include "tramu/api.h"

/* flags: SkSVGCanvas::Flags bits, 0x01 text as paths, 0x02 no line breaks or indentation, 0x04 relative
 * path commands. */
TRAMU_API(int64_t) org_brondel_skia_svg_SVGCanvasQorv__1nMake(float left, float top, float right, float bottom,
                                                               int64_t stream, int32_t flags);
TRAMU_API(int64_t) org_brondel_skia_svg_SVGCanvas__1nMake(float left, float top, float right, float bottom,
                                                           int64_t stream, int32_t flags);

/* 0 when the bytes are not an SVG document with an svg root. */
TRAMU_API(int64_t) org_brondel_skia_svg_SVGDOM__1nMakeFromData(int64_t data);
/* The root svg element with one reference for the host. */
TRAMU_API(int64_t) org_brondel_skia_svg_SVGDOM__1nGetRoot(int64_t dom);
TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nGetContainerSize(int64_t dom, float* size);
TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nSetContainerSize(int64_t dom, float width, float height);
TRAMU_API(void) org_brondel_skia_svg_SVGDOM__1nRender(int64_t dom, int64_t canvas);

TRAMU_API(int32_t) org_brondel_skia_svg_SVGNode__1nGetTag(int64_t node);

/* The root svg element's geometry. */
TRAMU_API(int32_t) org_brondel_skia_svg_SVGSVG__1nGetTag(int64_t svg);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetX(int64_t svg, int32_t* length);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetY(int64_t svg, int32_t* length);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetWidth(int64_t svg, int32_t* length);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetHeight(int64_t svg, int32_t* length);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(int64_t svg, int32_t* ratio);
/* Writes the view box only when there is one. */
TRAMU_API(uint8_t) org_brondel_skia_svg_SVGSVG__1nGetViewBox(int64_t svg, float* viewBox);
/* Width and height resolved against the viewport; 0 for a percentage. */
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nGetIntrinsicSize(int64_t svg, float viewportWidth, float viewportHeight,
                                                               float dpi, float* size);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetX(int64_t svg, float value, int32_t unit);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetY(int64_t svg, float value, int32_t unit);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetWidth(int64_t svg, float value, int32_t unit);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetHeight(int64_t svg, float value, int32_t unit);
/* Only the low byte of align counts. */
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetPreserveAspectRatio(int64_t svg, int32_t align, int32_t scale);
TRAMU_API(void) org_brondel_skia_svg_SVGSVG__1nSetViewBox(int64_t svg, float left, float top, float right,
                                                         float bottom);

#endif
