// Path segment iterators: Skia's SkPath::Iter, one segment per call as a fixed host record.
#include <cstring>
#include <type_traits>

#include "include/core/SkPath.h"
#include "interop/handles.h"
#include "tramu/path_segment_iterator.h"

using namespace tramu;

static_assert(sizeof(tramu_PathSegmentRecord) == 10 * 4);

namespace {

// Skia's iterator leaves its closing-line flag unset until it returns its first line, so the
// flag is read only once a line has come.
struct SegmentIterator {
    SkPath::Iter iter;
    bool returnedLine;
};
static_assert(std::is_trivially_destructible_v<SegmentIterator>);

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nMake(int64_t path, int32_t forceClose) {
    return own(new SegmentIterator{SkPath::Iter(*ptr<SkPath>(path), toBool(forceClose)), false});
}

TRAMU_API(int64_t) org_brondel_skia_PathSegmentIterator__1nGetFinalizer() { return finalizer<freeOnly<SegmentIterator>>(); }

TRAMU_API(int32_t) org_brondel_skia_PathSegmentIterator__1nNext(int64_t iterator, tramu_PathSegmentRecord* record) {
    SegmentIterator& it = *ptr<SegmentIterator>(iterator);
    // Skia fills only the points its verb uses; all four go to the host, so none may carry stack bytes.
    SkPoint points[4] = {};
    const SkPath::Verb verb = it.iter.next(points);
    it.returnedLine |= verb == SkPath::kLine_Verb;
    std::memcpy(record->points, points, sizeof record->points);
    if (verb == SkPath::kConic_Verb) record->conicWeight = it.iter.conicWeight();
    record->verb = verb | (it.iter.isClosedContour() ? TRAMU_SEGMENT_CLOSED_CONTOUR : 0) |
                   (it.returnedLine && it.iter.isCloseLine() ? TRAMU_SEGMENT_CLOSE_LINE : 0);
    return record->verb;
}
