// Maps the host's UTF-16 indices onto UTF-8 byte offsets of one text, and back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "include/core/SkString.h"

namespace tramu {

// A forward cursor over UTF-8 text: ascending queries cost one pass; a target
// behind the cursor restarts the walk. Borrows the text, which must not change.
class Utf16IndexConverter {
public:
    explicit Utf16IndexConverter(const SkString& text);
    Utf16IndexConverter(const char* text, size_t byteLength);

    // The byte offset of a UTF-16 index; an index inside a surrogate pair maps past the pair.
    size_t toUtf8Offset(uint32_t utf16Index);
    // The UTF-16 index of a byte offset; an offset inside a sequence maps past its code point.
    uint32_t toUtf16Index(size_t utf8Offset);

private:
    void restart();
    void step();

    const char* fBegin;
    const char* fCursor;
    const char* fEnd;
    uint32_t fUtf16Count = 0;
};

}  // namespace tramu
