// Maps the host's UTF-16 indices onto UTF-8 byte offsets of one text, and back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "include/core/SkString.h"

namespace tramu {

// A cursor over UTF-8 text: ascending queries cost one pass. A target behind the cursor resumes
// from the last checkpoint before it rather than from the start, so queries in any order cost
// linear time over the text: a line's right-to-left runs come in visual order, the last run of
// the text first. Borrows the text, which must not change.
class Utf16IndexConverter {
public:
    explicit Utf16IndexConverter(const SkString& text);
    Utf16IndexConverter(const char* text, size_t byteLength);

    // The byte offset of a UTF-16 index; an index inside a surrogate pair maps past the pair.
    size_t toUtf8Offset(uint32_t utf16Index);
    // The UTF-16 index of a byte offset; an offset inside a sequence maps past its code point.
    uint32_t toUtf16Index(size_t utf8Offset);

    // Code points stepped over so far, walks resumed from a checkpoint included: what the
    // queries have cost.
    size_t steps() const { return fSteps; }

private:
    // A place the forward walk passed. Resuming there gives what walking from the start would,
    // whatever the text holds, because the walk only ever moves forward from one.
    struct Checkpoint {
        size_t utf8Offset;
        uint32_t utf16Count;
    };

    size_t offset() const { return static_cast<size_t>(fCursor - fBegin); }
    // Moves the cursor back to the last checkpoint for which isBefore holds, or to the start.
    template <typename IsBefore>
    void rewind(IsBefore isBefore);
    void step();

    const char* fBegin;
    const char* fCursor;
    const char* fEnd;
    uint32_t fUtf16Count = 0;
    // Where the cursor was before its last step: a target after it and not after the cursor (inside
    // the code point just passed) has the cursor for answer, without walking back.
    Checkpoint fLastStep{0, 0};
    size_t fSteps = 0;
    std::vector<Checkpoint> fCheckpoints;  // ascending; one for about every kCheckpointBytes bytes walked
};

}  // namespace tramu
