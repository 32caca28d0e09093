// ICU break iterators as a host walks its UTF-16 text (malformed included): each kind, then
// moves and boundary tests at positions within the text, reading the rule statuses at each stop.
// Input: iterator kind, locale index, a list of moves (one byte each, the low three bits the move,
// the rest a position as a share of the text), the move count first; the rest is the text in
// little-endian UTF-16.
#include <vector>

#include "fuzz.h"
#include "tramu/breakiterator.h"

using namespace tramu_fuzz;

namespace {

const char* const kLocales[] = {nullptr, "en_US", "th", "ja", "de@lb=strict", ""};

void readStatuses(int64_t iterator) {
    org_brondel_skia_BreakIterator__1nGetRuleStatus(iterator);
    std::vector<int32_t> statuses(static_cast<size_t>(org_brondel_skia_BreakIterator__1nGetRuleStatusesLen(iterator)));
    org_brondel_skia_BreakIterator__1nGetRuleStatuses(iterator, statuses.data(), static_cast<int32_t>(statuses.size()));
}

void move(int64_t iterator, uint8_t step, int32_t length) {
    const int32_t at = static_cast<int32_t>(static_cast<int64_t>(length) * (step >> 3) / 31);
    switch (step & 7) {
        case 0: org_brondel_skia_BreakIterator__1nFirst(iterator); break;
        case 1: org_brondel_skia_BreakIterator__1nLast(iterator); break;
        case 2: org_brondel_skia_BreakIterator__1nNext(iterator); break;
        case 3: org_brondel_skia_BreakIterator__1nPrevious(iterator); break;
        case 4: org_brondel_skia_BreakIterator__1nFollowing(iterator, at); break;
        case 5: org_brondel_skia_BreakIterator__1nPreceding(iterator, at); break;
        case 6: org_brondel_skia_BreakIterator__1nIsBoundary(iterator, at); break;
        default: org_brondel_skia_BreakIterator__1nCurrent(iterator); break;
    }
    readStatuses(iterator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ValueReader in(data, size);
    const uint8_t kind = in.byte(), locale = in.byte();
    const std::string moves = in.bytes(in.byte());
    const std::u16string text = in.restUtf16();

    int32_t status = 0;
    OwnedBy<org_brondel_skia_U16String__1nGetFinalizer> copy;  // outlives the iterator that reads it
    OwnedBy<org_brondel_skia_BreakIterator__1nGetFinalizer> iterator(
            org_brondel_skia_BreakIterator__1nMake(kind % 5, kLocales[locale % std::size(kLocales)], &status));
    if (!iterator) return 0;
    const int32_t length = static_cast<int32_t>(text.size());
    copy = OwnedBy<org_brondel_skia_U16String__1nGetFinalizer>(org_brondel_skia_BreakIterator__1nSetText(
            iterator, reinterpret_cast<const uint16_t*>(text.data()), length, &status));

    // Every boundary forward and back, then the host's moves.
    for (int32_t at = org_brondel_skia_BreakIterator__1nFirst(iterator); at != -1;
         at = org_brondel_skia_BreakIterator__1nNext(iterator)) {
        readStatuses(iterator);
    }
    for (int32_t at = org_brondel_skia_BreakIterator__1nLast(iterator); at != -1;
         at = org_brondel_skia_BreakIterator__1nPrevious(iterator)) {
    }
    for (char step : moves) move(iterator, static_cast<uint8_t>(step), length);
    return 0;
}
