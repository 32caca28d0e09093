#include "text/shaper/GraphemeBreakIterator.h"

#include <unicode/uloc.h>
#include <unicode/utext.h>

#include "include/core/SkString.h"

namespace pelmo::shaper {

GraphemeIterator graphemeBreakIterator(const SkString& text) {
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.c_str(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return nullptr;

    GraphemeIterator iterator(ubrk_open(UBRK_CHARACTER, uloc_getDefault(), nullptr, 0, &status), ubrk_close);
    // The iterator keeps a shallow clone of the UText, so ours can go once it is set.
    if (U_SUCCESS(status)) ubrk_setUText(iterator.get(), utext, &status);
    utext_close(utext);
    if (U_FAILURE(status)) return nullptr;
    return iterator;
}

}  // namespace pelmo::shaper
