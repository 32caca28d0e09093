// The grapheme-cluster iterator that one shaping call shares between its font run iterator
// and, for single lines, its text-line run handler.
#pragma once

#include <memory>

#include <unicode/ubrk.h>

class SkString;

namespace pelmo::shaper {

// Shared so that whichever holder lets go last closes the ICU iterator.
using GraphemeIterator = std::shared_ptr<UBreakIterator>;

// A character break iterator over the string's UTF-8 bytes: its boundaries are byte offsets.
// Empty when ICU refuses (no data, no memory). It reads the string's bytes, which must outlive it.
GraphemeIterator graphemeBreakIterator(const SkString& text);

}  // namespace pelmo::shaper
