// ICU break iterators over the host's UTF-16 text. ICU iterates the text in place, so each new
// text is a copy that goes back to the host, which keeps it alive while the iterator uses it.
#include <unicode/ubrk.h>
#include <unicode/uloc.h>

#include "interop/abort.h"
#include "interop/containers.h"
#include "interop/handles.h"
#include "interop/host_text.h"
#include "tramu/breakiterator.h"

using namespace tramu;

namespace {

UBreakIterator* iteratorOf(int64_t iterator) { return ptr<UBreakIterator>(iterator); }

void close(int64_t iterator) { ubrk_close(iteratorOf(iterator)); }

constexpr const char* kRuleStatusFailure = "Failed to get rule statuses";

}  // namespace

TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nGetFinalizer() { return finalizer<close>(); }

TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nMake(int32_t type, const char* locale, int32_t* status) {
    UErrorCode error = U_ZERO_ERROR;
    UBreakIterator* iterator = ubrk_open(static_cast<UBreakIteratorType>(type), locale ? locale : uloc_getDefault(),
                                         nullptr, 0, &error);
    *status = error;
    return U_FAILURE(error) ? 0 : handle(iterator);
}

TRAMU_API(int64_t) org_brondel_skia_BreakIterator__1nSetText(int64_t iterator, const uint16_t* text, int32_t length,
                                                             int32_t* status) {
    auto* copy = new U16String();
    if (length != 0) copy->assign(text, text + length);
    // Unpaired surrogates break as U+FFFD. ICU 72, the one Debian 12 has, already breaks them so:
    // every kind of iterator gives one, next to any code point, the boundaries and rule statuses
    // of U+FFFD (in English, Japanese and Thai, and under the line and sentence keywords), so
    // there the repair changes nothing a host can see. It stays so that the answer does not hang
    // on the ICU the system has.
    repairUtf16(copy->data(), copy->size());
    UErrorCode error = U_ZERO_ERROR;
    ubrk_setText(iteratorOf(iterator), reinterpret_cast<const UChar*>(copy->empty() ? nullptr : copy->data()),
                 length, &error);
    *status = error;
    return own(copy);
}

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nCurrent(int64_t iterator) {
    return ubrk_current(iteratorOf(iterator));
}

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nNext(int64_t iterator) { return ubrk_next(iteratorOf(iterator)); }

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nPrevious(int64_t iterator) {
    return ubrk_previous(iteratorOf(iterator));
}

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nFirst(int64_t iterator) { return ubrk_first(iteratorOf(iterator)); }

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nLast(int64_t iterator) { return ubrk_last(iteratorOf(iterator)); }

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nPreceding(int64_t iterator, int32_t offset) {
    return ubrk_preceding(iteratorOf(iterator), offset);
}

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nFollowing(int64_t iterator, int32_t offset) {
    return ubrk_following(iteratorOf(iterator), offset);
}

TRAMU_API(uint8_t) org_brondel_skia_BreakIterator__1nIsBoundary(int64_t iterator, int32_t offset) {
    return fromBool(ubrk_isBoundary(iteratorOf(iterator), offset));
}

TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nGetRuleStatus(int64_t iterator) {
    return ubrk_getRuleStatus(iteratorOf(iterator));
}

// ICU answers the count with a buffer-overflow status when it is asked without an array.
TRAMU_API(int32_t) org_brondel_skia_BreakIterator__1nGetRuleStatusesLen(int64_t iterator) {
    UErrorCode error = U_ZERO_ERROR;
    const int32_t count = ubrk_getRuleStatusVec(iteratorOf(iterator), nullptr, 0, &error);
    assertOrAbort(error <= U_ZERO_ERROR || error == U_BUFFER_OVERFLOW_ERROR, kRuleStatusFailure);
    return count;
}

TRAMU_API(void) org_brondel_skia_BreakIterator__1nGetRuleStatuses(int64_t iterator, int32_t* out, int32_t capacity) {
    UErrorCode error = U_ZERO_ERROR;
    ubrk_getRuleStatusVec(iteratorOf(iterator), out, capacity, &error);
    assertOrAbort(error <= U_ZERO_ERROR, kRuleStatusFailure);
}
