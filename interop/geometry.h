// Conversions of the geometry that paths, path builders, measures and regions share.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "include/core/SkPath.h"
#include "include/core/SkPathTypes.h"
#include "include/core/SkPoint.h"
#include "include/core/SkRect.h"
#include "include/core/SkSpan.h"
#include "interop/handles.h"

namespace tramu {

// Fill type and direction cross as ints of which only the low byte counts.
inline SkPathFillType toFillType(int32_t value) { return static_cast<SkPathFillType>(value & 0xFF); }
inline SkPathDirection toDirection(int32_t value) { return static_cast<SkPathDirection>(value & 0xFF); }

// A host array and its count; the count is widened by sign extension, as every host count is.
template <typename T>
inline SkSpan<T> toSpan(T* data, int32_t count) {
    return {data, static_cast<size_t>(static_cast<int64_t>(count))};
}

// Host float pairs as points.
inline const SkPoint* asPoints(const float* xy) {
    static_assert(sizeof(SkPoint) == 2 * sizeof(float));
    return reinterpret_cast<const SkPoint*>(xy);
}
inline SkSpan<const SkPoint> toPoints(const float* xy, int32_t count) { return toSpan(asPoints(xy), count); }
inline SkSpan<SkPoint> toPoints(float* xy, int32_t count) { return toSpan(reinterpret_cast<SkPoint*>(xy), count); }

// Host verb bytes, Skia's values unchanged.
inline SkSpan<const SkPathVerb> toVerbs(const uint8_t* verbs, int32_t count) {
    static_assert(sizeof(SkPathVerb) == 1);
    return toSpan(reinterpret_cast<const SkPathVerb*>(verbs), count);
}

// A native copy of 4 * count int32 (left, top, right, bottom each); a negative count cannot size it.
std::vector<SkIRect> toIRects(const int32_t* ltrb, int32_t count);

void copyIRectToHost(const SkIRect& rect, int32_t* out);

// An optional output reaches the host only when the query found it.
template <typename Value, typename Out>
inline uint8_t copyIfFound(bool found, const Value& value, Out* out, void (*copy)(const Value&, Out*)) {
    if (found) copy(value, out);
    return fromBool(found);
}

// A new heap path for the host.
inline int64_t newPath(SkPath path) { return own(new SkPath(std::move(path))); }
// The same for Skia's optional results: nothing allocated, and 0, for an empty one.
inline int64_t newPath(std::optional<SkPath> path) { return path ? newPath(*std::move(path)) : 0; }

}  // namespace tramu
