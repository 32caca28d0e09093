// Font family: typeface, size, scale, skew and flags; glyphs, measurement, outlines and metrics.
#include <vector>

#include "include/core/SkFont.h"
#include "include/core/SkFontMetrics.h"
#include "include/core/SkPaint.h"
#include "include/core/SkPath.h"
#include "include/core/SkTypeface.h"
#include "interop/containers.h"
#include "interop/convert.h"
#include "interop/fonts.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "tramu/font.h"

using namespace tramu;

namespace {

// Dereferences the handle without any check, so every entry point below needs a live font handle
// from one of the makers.
SkFont& font(int64_t h) { return *ptr<SkFont>(h); }

// Host text for measurement is UTF-16: count code units.
HostUtf16 utf16(const uint16_t* text, int32_t count) { return {text, static_cast<size_t>(count)}; }

// Views the host's glyph array in place, with no copy; count must not be negative, since it is
// cast straight to a size.
SkSpan<const SkGlyphID> glyphSpan(const uint16_t* glyphs, int32_t count) { return {glyphs, static_cast<size_t>(count)}; }

}  // namespace

// The host calls this finalizer with a font handle; it pairs with own, which every maker below
// uses for its newly allocated SkFont.
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetFinalizer() { return finalizer<destroyAndFree<SkFont>>(); }

TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeDefault() { return own(new SkFont()); }

// sk_ref_sp adds a reference, so the font shares the typeface and the host's typeface handle stays
// valid on its own.
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypeface(int64_t typeface) {
    return own(new SkFont(sk_ref_sp(ptr<SkTypeface>(typeface))));
}

TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypefaceSize(int64_t typeface, float size) {
    return own(new SkFont(sk_ref_sp(ptr<SkTypeface>(typeface)), size));
}

TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeTypefaceSizeScaleSkew(int64_t typeface, float size, float scaleX,
                                                                      float skewX) {
    return own(new SkFont(sk_ref_sp(ptr<SkTypeface>(typeface)), size, scaleX, skewX));
}

// A copy by value: setters called later on either font leave the other unchanged.
TRAMU_API(int64_t) org_brondel_skia_Font__1nMakeClone(int64_t f) { return own(new SkFont(font(f))); }

// Compares the two fonts' settings, not the handles, so two separate clones of one font are equal.
TRAMU_API(uint8_t) org_brondel_skia_Font__1nEquals(int64_t f, int64_t other) { return fromBool(font(f) == font(other)); }

// --- Flags, edging, hinting, typeface, size, scale and skew --------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsAutoHintingForced(int64_t f) { return fromBool(font(f).isForceAutoHinting()); }
// Flags arrive as int32 from the host and go through toBool; each getter hands the flag back
// through fromBool as one byte.
TRAMU_API(void) org_brondel_skia_Font__1nSetAutoHintingForced(int64_t f, int32_t v) { font(f).setForceAutoHinting(toBool(v)); }
TRAMU_API(uint8_t) org_brondel_skia_Font__1nAreBitmapsEmbedded(int64_t f) { return fromBool(font(f).isEmbeddedBitmaps()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetBitmapsEmbedded(int64_t f, int32_t v) { font(f).setEmbeddedBitmaps(toBool(v)); }
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsSubpixel(int64_t f) { return fromBool(font(f).isSubpixel()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetSubpixel(int64_t f, int32_t v) { font(f).setSubpixel(toBool(v)); }
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsLinearMetrics(int64_t f) { return fromBool(font(f).isLinearMetrics()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetLinearMetrics(int64_t f, int32_t v) { font(f).setLinearMetrics(toBool(v)); }
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsEmboldened(int64_t f) { return fromBool(font(f).isEmbolden()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetEmboldened(int64_t f, int32_t v) { font(f).setEmbolden(toBool(v)); }
TRAMU_API(uint8_t) org_brondel_skia_Font__1nIsBaselineSnapped(int64_t f) { return fromBool(font(f).isBaselineSnap()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetBaselineSnapped(int64_t f, int32_t v) { font(f).setBaselineSnap(toBool(v)); }

// Edging and hinting cross as the integer value of Skia's enums, so the host's numbering must
// match Skia's; the setters cast without any range check.
TRAMU_API(int32_t) org_brondel_skia_Font__1nGetEdging(int64_t f) { return static_cast<int32_t>(font(f).getEdging()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetEdging(int64_t f, int32_t v) { font(f).setEdging(static_cast<SkFont::Edging>(v)); }
TRAMU_API(int32_t) org_brondel_skia_Font__1nGetHinting(int64_t f) { return static_cast<int32_t>(font(f).getHinting()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetHinting(int64_t f, int32_t v) { font(f).setHinting(static_cast<SkFontHinting>(v)); }

// refTypeface gives a new reference, and release passes that reference to the returned handle.
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetTypeface(int64_t f) { return release(font(f).refTypeface()); }
TRAMU_API(void) org_brondel_skia_Font__1nSetTypeface(int64_t f, int64_t typeface) {
    font(f).setTypeface(sk_ref_sp(ptr<SkTypeface>(typeface)));
}

TRAMU_API(float) org_brondel_skia_Font__1nGetSize(int64_t f) { return font(f).getSize(); }
TRAMU_API(void) org_brondel_skia_Font__1nSetSize(int64_t f, float v) { font(f).setSize(v); }
TRAMU_API(float) org_brondel_skia_Font__1nGetScaleX(int64_t f) { return font(f).getScaleX(); }
TRAMU_API(void) org_brondel_skia_Font__1nSetScaleX(int64_t f, float v) { font(f).setScaleX(v); }
TRAMU_API(float) org_brondel_skia_Font__1nGetSkewX(int64_t f) { return font(f).getSkewX(); }
TRAMU_API(void) org_brondel_skia_Font__1nSetSkewX(int64_t f, float v) { font(f).setSkewX(v); }

// --- Glyphs and measurement ------------------------------------------------------------------

TRAMU_API(uint16_t) org_brondel_skia_Font__1nGetUTF32Glyph(int64_t f, int32_t codePoint) {
    // A code point the typeface does not cover maps to glyph 0.
    return font(f).unicharToGlyph(codePoint);
}

// glyphs must have room for count entries; both spans use the same length, so one glyph is written
// per code point.
TRAMU_API(void) org_brondel_skia_Font__1nGetUTF32Glyphs(int64_t f, const int32_t* codePoints, int32_t count,
                                                        uint16_t* glyphs) {
    const size_t n = static_cast<size_t>(count);
    font(f).unicharsToGlyphs({codePoints, n}, {glyphs, n});
}

TRAMU_API(int32_t) org_brondel_skia_Font__1nGetStringGlyphsCount(int64_t f, const uint16_t* text, int32_t count) {
    const HostUtf16 units = utf16(text, count);
    // The empty glyph span makes textToGlyphs only count. Example: "a" followed by a surrogate
    // pair is three UTF-16 units but two glyphs, so this returns 2.
    return static_cast<int32_t>(font(f).textToGlyphs(units.data(), units.byteLength(), SkTextEncoding::kUTF16, {}));
}

TRAMU_API(float) org_brondel_skia_Font__1nMeasureTextWidth(int64_t f, const uint16_t* text, int32_t count,
                                                           int64_t paint) {
    const HostUtf16 units = utf16(text, count);
    // Returns the advance width only; no bounds are asked for.
    return font(f).measureText(units.data(), units.byteLength(), SkTextEncoding::kUTF16, nullptr, ptr<SkPaint>(paint));
}

TRAMU_API(void) org_brondel_skia_Font__1nMeasureText(int64_t f, const uint16_t* text, int32_t count, int64_t paint,
                                                     float* bounds) {
    // Starts as an empty rectangle, so text with no glyphs reaches the host as all zeros.
    SkRect measured = SkRect::MakeEmpty();
    const HostUtf16 units = utf16(text, count);
    font(f).measureText(units.data(), units.byteLength(), SkTextEncoding::kUTF16, &measured, ptr<SkPaint>(paint));
    // Writes four floats to bounds.
    copyRectToHost(measured, bounds);
}

TRAMU_API(void) org_brondel_skia_Font__1nGetWidths(int64_t f, const uint16_t* glyphs, int32_t count, float* widths) {
    // Only widths are wanted, so the bounds span is empty and no paint is applied; widths needs
    // count floats.
    font(f).getWidthsBounds(glyphSpan(glyphs, count), {widths, static_cast<size_t>(count)}, {}, nullptr);
}

TRAMU_API(void) org_brondel_skia_Font__1nGetBounds(int64_t f, const uint16_t* glyphs, int32_t count, int64_t paint,
                                                   float* out) {
    // Nothing to write for no glyphs, so no vector is built.
    if (count == 0) return;
    // One rectangle per glyph; out must hold 4 × count floats.
    std::vector<SkRect> bounds(static_cast<size_t>(count), SkRect::MakeEmpty());
    font(f).getWidthsBounds(glyphSpan(glyphs, count), {}, bounds, ptr<SkPaint>(paint));
    // Glyph i's rectangle lands in out[4i] to out[4i+3].
    for (const SkRect& rect : bounds) copyRectToHost(rect, out), out += 4;
}

TRAMU_API(void) org_brondel_skia_Font__1nGetPositions(int64_t f, const uint16_t* glyphs, int32_t count, float x,
                                                      float y, float* out) {
    if (count == 0) return;
    std::vector<SkPoint> positions(static_cast<size_t>(count), SkPoint{0, 0});
    // Positions accumulate the glyph advances from the origin {x, y}. Example: two glyphs of
    // advance 10 from x = 5 give (5, y) and (15, y).
    font(f).getPos(glyphSpan(glyphs, count), positions, {x, y});
    // out must hold 2 × count floats, x then y for each glyph.
    for (const SkPoint& point : positions) copyPointToHost(point, out), out += 2;
}

TRAMU_API(void) org_brondel_skia_Font__1nGetXPositions(int64_t f, const uint16_t* glyphs, float x, int32_t count,
                                                       float* out) {
    // x comes before count in this signature; getXPos writes count floats straight into out.
    font(f).getXPos(glyphSpan(glyphs, count), {out, static_cast<size_t>(count)}, x);
}

// FreeType gives blank glyphs such as the space an outline without contours; the host sees
// no outline for them, as for glyphs that are bitmaps.
TRAMU_API(int64_t) org_brondel_skia_Font__1nGetPath(int64_t f, int32_t glyph) {
    std::optional<SkPath> path = font(f).getPath(static_cast<SkGlyphID>(glyph));
    // A handle of 0 tells the host there is no outline.
    return path && !path->isEmpty() ? own(new SkPath(std::move(*path))) : 0;
}

TRAMU_API(int64_t) org_brondel_skia_Font__1nGetPaths(int64_t f, const uint16_t* glyphs, int32_t count) {
    // The vector's handle goes to the host through own.
    auto* paths = new OwnedPointerVector();
    font(f).getPaths(
            glyphSpan(glyphs, count),
            [](const SkPath* outline, const SkMatrix& toFont, void* context) {
                // Glyphs with no outline are skipped, so the list can be shorter than count and
                // its indices need not match the glyph indices.
                if (!outline || outline->isEmpty()) return;
                // The outline is transformed by toFont before it is stored, so each stored path is
                // already in the font's coordinates.
                static_cast<OwnedPointerVector*>(context)->push_back(new SkPath(outline->makeTransform(toFont)));
            },
            paths);
    return own(paths);
}

TRAMU_API(void) org_brondel_skia_Font__1nGetMetrics(int64_t f, float* out) {
    SkFontMetrics metrics;
    font(f).getMetrics(&metrics);
    // copyFontMetricsToHost writes the filled metrics into out.
    copyFontMetricsToHost(metrics, out);
}

// getMetrics returns the recommended line spacing; the null pointer asks for that value alone.
TRAMU_API(float) org_brondel_skia_Font__1nGetSpacing(int64_t f) { return font(f).getMetrics(nullptr); }
