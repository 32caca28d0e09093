// Regions: Skia's SkRegion behind host handles.
#include <optional>

#include "include/core/SkPath.h"
#include "include/core/SkPathBuilder.h"
#include "include/core/SkRegion.h"
#include "interop/geometry.h"
#include "interop/handles.h"
#include "tramu/region.h"

using namespace tramu;

namespace {

// A reference, not a copy, so every change below lands in the host's region; the handle must name
// a live region.
SkRegion& region(int64_t handle) { return *ptr<SkRegion>(handle); }

SkIRect irect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The corners are kept as given, not sorted: left 10 with right 5 makes an empty rectangle,
    // which the setters and tests below treat as empty.
    return SkIRect::MakeLTRB(left, top, right, bottom);
}

// An op outside 0..5 changes nothing and answers 0. Skia's own switch would refuse it too, but a
// value outside its enumeration is not to be cast into it in the first place.
std::optional<SkRegion::Op> toRegionOp(int32_t op) {
    // kOpCnt is the number of operations, so 0 to 5 pass: difference, intersect, union, xor,
    // reverse difference and replace, in that order. 6 or −1 give nullopt.
    if (op < 0 || op >= SkRegion::kOpCnt) return std::nullopt;
    return static_cast<SkRegion::Op>(op);
}

}  // namespace

// A new region starts empty.
TRAMU_API(int64_t) org_brondel_skia_Region__1nMake() { return own(new SkRegion()); }
TRAMU_API(int64_t) org_brondel_skia_Region__1nGetFinalizer() { return finalizer<destroyAndFree<SkRegion>>(); }
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsEmpty(int64_t r) { return fromBool(region(r).isEmpty()); }
// True only for a single nonempty rectangle; an empty region answers 0.
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsRect(int64_t r) { return fromBool(region(r).isRect()); }
// True only when more than one rectangle is needed, so empty and rectangular regions both answer
// 0.
TRAMU_API(uint8_t) org_brondel_skia_Region__1nIsComplex(int64_t r) { return fromBool(region(r).isComplex()); }
// An empty region reports all-zero bounds.
TRAMU_API(void) org_brondel_skia_Region__1nGetBounds(int64_t r, int32_t* bounds) { copyIRectToHost(region(r).getBounds(), bounds); }

TRAMU_API(int32_t) org_brondel_skia_Region__1nComputeRegionComplexity(int64_t r) {
    // 0 for an empty region, 1 for a rectangle, otherwise a number that grows with the region's
    // intervals, useful for weighing how costly it is.
    return region(r).computeRegionComplexity();
}

// --- Setters ------------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Region__1nSet(int64_t r, int64_t other) { return fromBool(region(r).set(region(other))); }

// The same copy as the setter above; both answer whether the copy is nonempty.
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRegion(int64_t r, int64_t other) {
    return fromBool(region(r).setRegion(region(other)));
}

// Skia always answers false here, so the host always gets 0.
TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetEmpty(int64_t r) { return fromBool(region(r).setEmpty()); }

TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRect(int64_t r, int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom) {
    // An empty rectangle leaves the region empty and answers 0; otherwise 1.
    return fromBool(region(r).setRect(irect(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetRects(int64_t r, const int32_t* rects, int32_t count) {
    // The region becomes the union of all count rectangles; 0 when that union is empty.
    return fromBool(region(r).setRects(toIRects(rects, count)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nSetPath(int64_t r, int64_t path, int64_t clip) {
    // The area the path fills, clipped to clip: an empty clip leaves the region empty and answers
    // 0. path and clip must both be live handles.
    return fromBool(region(r).setPath(*ptr<SkPath>(path), region(clip)));
}

// --- Tests --------------------------------------------------------------------------------

TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsIPoint(int64_t r, int32_t x, int32_t y) {
    // Exact test of one pixel position.
    return fromBool(region(r).contains(x, y));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsIRect(int64_t r, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom) {
    // True only if every pixel of the rectangle lies in the region; an empty rectangle answers 0.
    return fromBool(region(r).contains(irect(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nContainsRegion(int64_t r, int64_t other) {
    // True only when other lies wholly inside; an empty region on either side answers 0.
    return fromBool(region(r).contains(region(other)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nIntersectsIRect(int64_t r, int32_t left, int32_t top, int32_t right,
                                                             int32_t bottom) {
    // True when at least one pixel is shared; an empty region or rectangle answers 0.
    return fromBool(region(r).intersects(irect(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nIntersectsRegion(int64_t r, int64_t other) {
    // Same test against another region; empty inputs answer 0.
    return fromBool(region(r).intersects(region(other)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickContains(int64_t r, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom) {
    // Fast but partial: true only when the region is a single rectangle enclosing the given one,
    // so 0 does not prove the rectangle lies outside.
    return fromBool(region(r).quickContains(irect(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickRejectIRect(int64_t r, int32_t left, int32_t top, int32_t right,
                                                              int32_t bottom) {
    // True when the region or rectangle is empty or their bounds do not meet; 0 does not prove
    // that they overlap.
    return fromBool(region(r).quickReject(irect(left, top, right, bottom)));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nQuickRejectRegion(int64_t r, int64_t other) {
    // The same bounds-only test against another region.
    return fromBool(region(r).quickReject(region(other)));
}

// --- Changes ------------------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Region__1nTranslate(int64_t r, int32_t dx, int32_t dy) { region(r).translate(dx, dy); }

TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpIRect(int64_t r, int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom, int32_t op) {
    const auto regionOp = toRegionOp(op);
    // The && stops before op when the code is out of range, so the region is left as it was and 0
    // comes back; otherwise the answer is whether the result is nonempty. Union (2) of the region
    // 0,0,10,10 with 5,5,20,20 is nonempty and answers 1.
    return fromBool(regionOp && region(r).op(irect(left, top, right, bottom), *regionOp));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegion(int64_t r, int64_t other, int32_t op) {
    const auto regionOp = toRegionOp(op);
    // The region is the left operand and other the right: difference (0) removes other from it.
    return fromBool(regionOp && region(r).op(region(other), *regionOp));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpIRectRegion(int64_t r, int32_t left, int32_t top, int32_t right,
                                                           int32_t bottom, int64_t other, int32_t op) {
    const auto regionOp = toRegionOp(op);
    // The rectangle is the left operand and the region's old contents are dropped: difference
    // gives the rectangle minus other.
    return fromBool(regionOp && region(r).op(irect(left, top, right, bottom), region(other), *regionOp));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegionIRect(int64_t r, int64_t other, int32_t left, int32_t top,
                                                           int32_t right, int32_t bottom, int32_t op) {
    const auto regionOp = toRegionOp(op);
    // other is the left operand and the rectangle the right; the region's previous contents play
    // no part.
    return fromBool(regionOp && region(r).op(region(other), irect(left, top, right, bottom), *regionOp));
}

TRAMU_API(uint8_t) org_brondel_skia_Region__1nOpRegionRegion(int64_t r, int64_t first, int64_t second, int32_t op) {
    const auto regionOp = toRegionOp(op);
    // r becomes first op second, replacing whatever it held.
    return fromBool(regionOp && region(r).op(region(first), region(second), *regionOp));
}

// --- Boundary paths -----------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_Region__1nGetBoundaryPath(int64_t r) { return newPath(region(r).getBoundaryPath()); }

TRAMU_API(uint8_t) org_brondel_skia_Region__1nAddBoundaryPath(int64_t r, int64_t builder) {
    // Appends the region's outline as contours to the host's builder; an empty region adds nothing
    // and answers 0.
    return fromBool(region(r).addBoundaryPath(ptr<SkPathBuilder>(builder)));
}
