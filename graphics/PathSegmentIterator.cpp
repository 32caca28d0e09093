// Path segment iterators: Skia's SkPath::Iter, one segment per call as a fixed host record.
#include <cstring>

#include "include/core/SkPath.h"
#include "interop/handles.h"
#include "tramu/path_segment_iterator.h"

using namespace tramu;

static_assert(sizeof(tramu_PathSegmentRecord) == 10 * 4);

TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nMake(int64_t path, int32_t forceClose) {
    return own(new SkPath::Iter(*ptr<SkPath>(path), toBool(forceClose)));
}

TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nGetFinalizer() { return finalizer<freeOnly<SkPath::Iter>>(); }

TRAMU_API(int32_t) org_brondel_skia_PathSegmentIterator__1nNext(int64_t iterator, tramu_PathSegmentRecord* record) {
    SkPath::Iter& iter = *ptr<SkPath::Iter>(iterator);
    // Skia fills only the points its verb uses; all four go to the host, so none may carry stack bytes.
    SkPoint points[4] = {};
    const SkPath::Verb verb = iter.next(points);
    std::memcpy(record->points, points, sizeof record->points);
    if (verb == SkPath::kConic_Verb) record->conicWeight = iter.conicWeight();
    record->verb = verb | (iter.isClosedContour() ? TRAMU_SEGMENT_CLOSED_CONTOUR : 0) |
                   (iter.isCloseLine() ? TRAMU_SEGMENT_CLOSE_LINE : 0);
    return record->verb;
}
