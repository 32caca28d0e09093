// Canvas: every canvas the host holds, through SkCanvas's public operations, so a subclass's
// own behaviour (recording, filtering, SVG output) applies unchanged.
#include "include/core/SkBitmap.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkDrawable.h"
#include "include/core/SkFont.h"
#include "include/core/SkImage.h"
#include "include/core/SkImageFilter.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPath.h"
#include "include/core/SkPicture.h"
#include "include/core/SkRegion.h"
#include "include/core/SkTextBlob.h"
#include "include/core/SkVertices.h"
#include "interop/convert.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "tramu/canvas.h"

using namespace tramu;

// Each export below turns its canvas handle back into a pointer here before calling SkCanvas.
static SkCanvas* canvasOf(int64_t h) { return ptr<SkCanvas>(h); }
// Dereferences the paint handle; exports whose parameter is named OrNull take a pointer through
// ptr instead of going through this reference.
static const SkPaint& paintOf(int64_t h) { return *ptr<SkPaint>(h); }
// Reinterprets the host's 32-bit ARGB ints as SkColor, which is itself a 32-bit unsigned ARGB
// value, so nothing is copied or converted.
static const SkColor* colorsOf(const int32_t* argb) { return reinterpret_cast<const SkColor*>(argb); }

// --- Life cycle ------------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_Canvas__1nGetFinalizer() { return finalizer<virtualDelete<SkCanvas>>(); }

TRAMU_API(int64_t) org_brondel_skia_Canvas__1nMakeFromBitmap(int64_t bitmap, int32_t surfaceFlags,
                                                              int32_t pixelGeometry) {
    // The flags and pixel geometry arrive as raw integers and are cast straight into
    // SkSurfaceProps, so the host must use Skia's bit values and enum order.
    const SkSurfaceProps props(static_cast<uint32_t>(surfaceFlags), static_cast<SkPixelGeometry>(pixelGeometry));
    // The canvas draws into the bitmap's pixels; own hands the new canvas to the host, whose
    // finalizer deletes it through virtualDelete.
    return own(new SkCanvas(*ptr<SkBitmap>(bitmap), props));
}

// --- Shapes and fills ------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPoint(int64_t canvas, float x, float y, int64_t paint) {
    canvasOf(canvas)->drawPoint(x, y, paintOf(paint));
}

// A negative count would wrap to a huge span that recording canvases copy: draw nothing instead.
TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPoints(int64_t canvas, int32_t pointMode, int32_t floatCount,
                                                      const float* floats, int64_t paint) {
    if (floatCount < 2) return;
    // floatCount / 2 is the point count, so an odd trailing float is dropped: 7 floats give 3
    // points.
    canvasOf(canvas)->drawPoints(static_cast<SkCanvas::PointMode>(pointMode), toPoints(floats, floatCount / 2),
                                 paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawLine(int64_t canvas, float x0, float y0, float x1, float y1,
                                                    int64_t paint) {
    canvasOf(canvas)->drawLine(x0, y0, x1, y1, paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawArc(int64_t canvas, float left, float top, float right, float bottom,
                                                   float startAngle, float sweepAngle, int32_t useCenter,
                                                   int64_t paint) {
    // Angles are in degrees, measured from the positive x axis; useCenter closes the arc through
    // the oval's centre into a wedge.
    canvasOf(canvas)->drawArc(SkRect::MakeLTRB(left, top, right, bottom), startAngle, sweepAngle, toBool(useCenter),
                              paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRect(int64_t canvas, float left, float top, float right, float bottom,
                                                    int64_t paint) {
    // MakeLTRB takes the four edges as given, without sorting them.
    canvasOf(canvas)->drawRect(SkRect::MakeLTRB(left, top, right, bottom), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawOval(int64_t canvas, float left, float top, float right, float bottom,
                                                    int64_t paint) {
    canvasOf(canvas)->drawOval(SkRect::MakeLTRB(left, top, right, bottom), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRRect(int64_t canvas, float left, float top, float right, float bottom,
                                                     const float* radii, int32_t radiiCount, int64_t paint) {
    // toRRect builds the rounded rect from the four edges plus radiiCount floats of radii.
    canvasOf(canvas)->drawRRect(toRRect(left, top, right, bottom, radii, radiiCount), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawDRRect(int64_t canvas, float outerLeft, float outerTop,
                                                      float outerRight, float outerBottom, const float* outerRadii,
                                                      int32_t outerRadiiCount, float innerLeft, float innerTop,
                                                      float innerRight, float innerBottom, const float* innerRadii,
                                                      int32_t innerRadiiCount, int64_t paint) {
    // Skia fills the ring between outer and inner; each is built by the same toRRect conversion
    // with its own radius count.
    canvasOf(canvas)->drawDRRect(toRRect(outerLeft, outerTop, outerRight, outerBottom, outerRadii, outerRadiiCount),
                                 toRRect(innerLeft, innerTop, innerRight, innerBottom, innerRadii, innerRadiiCount),
                                 paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPath(int64_t canvas, int64_t path, int64_t paint) {
    // Both the path and the paint handle are dereferenced, so each must point at a live object for
    // the whole call.
    canvasOf(canvas)->drawPath(*ptr<SkPath>(path), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawRegion(int64_t canvas, int64_t region, int64_t paint) {
    // The region is filled as a set of pixel rectangles under the current matrix and clip.
    canvasOf(canvas)->drawRegion(*ptr<SkRegion>(region), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPaint(int64_t canvas, int64_t paint) {
    // Fills the whole clip with the paint, blending like any other draw, unlike Clear below, which
    // replaces.
    canvasOf(canvas)->drawPaint(paintOf(paint));
}

// Source mode: the colour replaces what lies under the clip, alpha included.
TRAMU_API(void) org_brondel_skia_Canvas__1nClear(int64_t canvas, int32_t color) {
    // FromColor spreads the packed ARGB int into four floats in 0..1; for example, 0x80FF0000
    // becomes r=1, g=0, b=0, a≈0.502 (128/255).
    canvasOf(canvas)->drawColor(SkColor4f::FromColor(static_cast<SkColor>(color)), SkBlendMode::kSrc);
}

// --- Images, pictures, drawables, vertices and patches ---------------------------------------

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawImageRect(int64_t canvas, int64_t image, float srcLeft, float srcTop,
                                                         float srcRight, float srcBottom, float dstLeft, float dstTop,
                                                         float dstRight, float dstBottom, int32_t samplingFirst,
                                                         int32_t samplingSecond, int64_t paintOrNull, int32_t strict) {
    // The source rect is in image pixels and is mapped onto dst. Strict keeps sampling inside src
    // so neighbouring texels never bleed in, while fast lets filtering read just outside it.
    canvasOf(canvas)->drawImageRect(
            ptr<SkImage>(image), SkRect::MakeLTRB(srcLeft, srcTop, srcRight, srcBottom),
            SkRect::MakeLTRB(dstLeft, dstTop, dstRight, dstBottom), toSamplingOptions(samplingFirst, samplingSecond),
            ptr<SkPaint>(paintOrNull),
            toBool(strict) ? SkCanvas::kStrict_SrcRectConstraint : SkCanvas::kFast_SrcRectConstraint);
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawImageNine(int64_t canvas, int64_t image, int32_t centerLeft,
                                                         int32_t centerTop, int32_t centerRight, int32_t centerBottom,
                                                         float dstLeft, float dstTop, float dstRight, float dstBottom,
                                                         int32_t filterMode, int64_t paintOrNull) {
    // The center rect is in integer image pixels: its corners stay unscaled at dst's corners, its
    // edges stretch along one axis and the center stretches along both.
    canvasOf(canvas)->drawImageNine(ptr<SkImage>(image), SkIRect::MakeLTRB(centerLeft, centerTop, centerRight, centerBottom),
                                    SkRect::MakeLTRB(dstLeft, dstTop, dstRight, dstBottom),
                                    static_cast<SkFilterMode>(filterMode), ptr<SkPaint>(paintOrNull));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPicture(int64_t canvas, int64_t picture, const float* matrixOrNull,
                                                       int64_t paintOrNull) {
    // The temporary that toMatrix returns lives until the end of the full expression, so the
    // pointer from get() stays valid through drawPicture.
    canvasOf(canvas)->drawPicture(ptr<SkPicture>(picture), toMatrix(matrixOrNull).get(), ptr<SkPaint>(paintOrNull));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawDrawable(int64_t canvas, int64_t drawable, const float* matrixOrNull) {
    // Same lifetime rule as DrawPicture: the matrix pointer stays valid for the whole drawDrawable
    // call.
    canvasOf(canvas)->drawDrawable(ptr<SkDrawable>(drawable), toMatrix(matrixOrNull).get());
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawVertices(int64_t canvas, int32_t vertexMode, int32_t vertexCount,
                                                        const float* positions, const int32_t* colors,
                                                        const float* texCoords, int32_t indexCount,
                                                        const uint16_t* indices, int32_t blendMode, int64_t paint) {
    // MakeCopy copies positions, texCoords, colours and indices into the new SkVertices, so the
    // host arrays only need to live for this call; vertexCount counts points of two floats each.
    const sk_sp<SkVertices> vertices =
            SkVertices::MakeCopy(static_cast<SkVertices::VertexMode>(vertexMode), vertexCount, asPoints(positions),
                                 asPoints(texCoords), colorsOf(colors), indexCount, indices);
    // blendMode mixes the per-vertex colours with the paint's shader.
    canvasOf(canvas)->drawVertices(vertices, static_cast<SkBlendMode>(blendMode), paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawPatch(int64_t canvas, const float* cubics, const int32_t* colors,
                                                     const float* texCoords, int32_t blendMode, int64_t paint) {
    // A patch is 12 cubic control points (24 floats), 4 corner colours and 4 texture coordinates,
    // and drawPatch reads exactly those counts from the host arrays.
    canvasOf(canvas)->drawPatch(asPoints(cubics), colorsOf(colors), asPoints(texCoords),
                                static_cast<SkBlendMode>(blendMode), paintOf(paint));
}

// --- Text ------------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawString(int64_t canvas, const char* text, float x, float y, int64_t font,
                                                      int64_t paint) {
    // HostUtf8 holds the text for the length of this call; its size() is passed as the byte length
    // because the encoding is kUTF8.
    const HostUtf8 string(text);
    // x, y is the baseline origin of the first glyph; no shaping happens, and each character maps
    // to one glyph through the font.
    canvasOf(canvas)->drawSimpleText(string.data(), string.size(), SkTextEncoding::kUTF8, x, y, *ptr<SkFont>(font),
                                     paintOf(paint));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nDrawTextBlob(int64_t canvas, int64_t blob, float x, float y,
                                                        int64_t paint) {
    // The blob's glyph positions are relative to x, y, which offset the whole blob.
    canvasOf(canvas)->drawTextBlob(ptr<SkTextBlob>(blob), x, y, paintOf(paint));
}

// --- Transform -------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Canvas__1nSetMatrix(int64_t canvas, const float* matrix) {
    // setMatrix replaces the whole current transform; toMatrix's result is dereferenced, so matrix
    // must be non-null here, unlike the OrNull exports.
    canvasOf(canvas)->setMatrix(*toMatrix(matrix));
}

// Sets the identity transform; states saved on the stack keep their own matrices.
TRAMU_API(void) org_brondel_skia_Canvas__1nResetMatrix(int64_t canvas) { canvasOf(canvas)->resetMatrix(); }

TRAMU_API(void) org_brondel_skia_Canvas__1nConcat(int64_t canvas, const float* matrix) {
    // Pre-concatenates, so the new matrix applies to points first: after translate(10, 0) and then
    // a concat of scale 2, the point (1, 0) lands at (12, 0).
    canvasOf(canvas)->concat(*toMatrix(matrix));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nConcat44(int64_t canvas, const float* matrix) {
    // Takes a full SkM44, so 3D rotations and perspective survive, unlike the 3x3 Concat.
    canvasOf(canvas)->concat(*toM44(matrix));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nTranslate(int64_t canvas, float dx, float dy) {
    // Pre-concatenated like Concat, so a scale applied earlier scales this shift too.
    canvasOf(canvas)->translate(dx, dy);
}

TRAMU_API(void) org_brondel_skia_Canvas__1nScale(int64_t canvas, float sx, float sy) { canvasOf(canvas)->scale(sx, sy); }

TRAMU_API(void) org_brondel_skia_Canvas__1nRotate(int64_t canvas, float degrees, float px, float py) {
    // Rotates about (px, py) by translating there, rotating and translating back; positive degrees
    // turn clockwise on a y-down canvas.
    canvasOf(canvas)->rotate(degrees, px, py);
}

TRAMU_API(void) org_brondel_skia_Canvas__1nSkew(int64_t canvas, float sx, float sy) { canvasOf(canvas)->skew(sx, sy); }

TRAMU_API(void) org_brondel_skia_Canvas__1nGetLocalToDevice(int64_t canvas, float* matrix) {
    // getLocalToDevice is the full 4x4 matrix and getRowMajor writes its 16 floats row by row, so
    // matrix must have room for 16.
    canvasOf(canvas)->getLocalToDevice().getRowMajor(matrix);
}

// --- Clip ------------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Canvas__1nClipRect(int64_t canvas, float left, float top, float right, float bottom,
                                                    int32_t clipOp, int32_t antiAlias) {
    // clipOp is cast to SkClipOp (intersect or difference); antiAlias softens the clip edge
    // instead of snapping it to pixels.
    canvasOf(canvas)->clipRect(SkRect::MakeLTRB(left, top, right, bottom), static_cast<SkClipOp>(clipOp),
                               toBool(antiAlias));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nClipRRect(int64_t canvas, float left, float top, float right, float bottom,
                                                     const float* radii, int32_t radiiCount, int32_t clipOp,
                                                     int32_t antiAlias) {
    // Like ClipRect, but the rounded rect comes from toRRect as in the draws above.
    canvasOf(canvas)->clipRRect(toRRect(left, top, right, bottom, radii, radiiCount), static_cast<SkClipOp>(clipOp),
                                toBool(antiAlias));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nClipPath(int64_t canvas, int64_t path, int32_t clipOp, int32_t antiAlias) {
    // The path's fill type decides which areas count as inside.
    canvasOf(canvas)->clipPath(*ptr<SkPath>(path), static_cast<SkClipOp>(clipOp), toBool(antiAlias));
}

TRAMU_API(void) org_brondel_skia_Canvas__1nClipRegion(int64_t canvas, int64_t region, int32_t clipOp) {
    // Regions are pixel-aligned and in device space, so there is no anti-alias flag and the
    // current matrix does not apply.
    canvasOf(canvas)->clipRegion(*ptr<SkRegion>(region), static_cast<SkClipOp>(clipOp));
}

// --- Save, layers and restore ----------------------------------------------------------------

// The public constructor gives the remaining fields their defaults: no filters, clamp tiling
// of the backdrop, backdrop scale 1.
static int32_t saveLayer(int64_t canvas, const SkRect* bounds, int64_t paint, int64_t backdrop, int64_t colorSpace,
                         int32_t flags) {
    // The handles become the record's paint, backdrop filter and colour space, and flags pass
    // unchanged as SaveLayerFlags bits; the return value is the save count from before the layer,
    // as with save().
    return canvasOf(canvas)->saveLayer(SkCanvas::SaveLayerRec(bounds, ptr<SkPaint>(paint), ptr<SkImageFilter>(backdrop),
                                                              ptr<SkColorSpace>(colorSpace),
                                                              static_cast<SkCanvas::SaveLayerFlags>(flags)));
}

// Returns the save count from before this save, for example 1 on a fresh canvas; passing it to
// RestoreToCount unwinds everything pushed after it.
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSave(int64_t canvas) { return canvasOf(canvas)->save(); }

TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayer(int64_t canvas, int64_t paintOrNull) {
    // With null bounds, the layer covers the whole clip.
    return canvasOf(canvas)->saveLayer(nullptr, ptr<SkPaint>(paintOrNull));
}

TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerRect(int64_t canvas, float left, float top, float right,
                                                             float bottom, int64_t paintOrNull) {
    const SkRect bounds = SkRect::MakeLTRB(left, top, right, bottom);
    // bounds is only a hint that may shrink the layer; it lives on the stack, which is enough
    // because saveLayer reads it before returning.
    return canvasOf(canvas)->saveLayer(&bounds, ptr<SkPaint>(paintOrNull));
}

TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerSaveLayerRec(int64_t canvas, int64_t paintOrNull,
                                                                     int64_t backdropOrNull, int64_t colorSpaceOrNull,
                                                                     int32_t saveLayerFlags) {
    // With no bounds, the layer covers the clip, as in SaveLayer.
    return saveLayer(canvas, nullptr, paintOrNull, backdropOrNull, colorSpaceOrNull, saveLayerFlags);
}

TRAMU_API(int32_t) org_brondel_skia_Canvas__1nSaveLayerSaveLayerRecRect(int64_t canvas, float left, float top,
                                                                         float right, float bottom, int64_t paintOrNull,
                                                                         int64_t backdropOrNull,
                                                                         int64_t colorSpaceOrNull,
                                                                         int32_t saveLayerFlags) {
    const SkRect bounds = SkRect::MakeLTRB(left, top, right, bottom);
    // bounds outlives the saveLayer call, which is all SaveLayerRec needs, since the record only
    // holds a pointer to it.
    return saveLayer(canvas, &bounds, paintOrNull, backdropOrNull, colorSpaceOrNull, saveLayerFlags);
}

// Starts at 1 and rises by one with each save or saveLayer.
TRAMU_API(int32_t) org_brondel_skia_Canvas__1nGetSaveCount(int64_t canvas) { return canvasOf(canvas)->getSaveCount(); }

// Pops one state; Skia ignores a restore when only the base state is left.
TRAMU_API(void) org_brondel_skia_Canvas__1nRestore(int64_t canvas) { canvasOf(canvas)->restore(); }

TRAMU_API(void) org_brondel_skia_Canvas__1nRestoreToCount(int64_t canvas, int32_t saveCount) {
    // Pops until the count equals saveCount; a value below 1 is treated as 1, so the base state is
    // never removed.
    canvasOf(canvas)->restoreToCount(saveCount);
}

// --- Pixels ----------------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Canvas__1nReadPixels(int64_t canvas, int64_t bitmap, int32_t srcX, int32_t srcY) {
    // Copies canvas pixels starting at (srcX, srcY) into the bitmap, converting to its format; the
    // result is false when the canvas has no readable pixels or the rectangle misses it.
    return fromBool(canvasOf(canvas)->readPixels(*ptr<SkBitmap>(bitmap), srcX, srcY));
}

TRAMU_API(uint8_t) org_brondel_skia_Canvas__1nWritePixels(int64_t canvas, int64_t bitmap, int32_t x, int32_t y) {
    // Writes the bitmap at (x, y) in device pixels, ignoring matrix and clip; the result is false
    // when the canvas cannot take raw pixels.
    return fromBool(canvasOf(canvas)->writePixels(*ptr<SkBitmap>(bitmap), x, y));
}
