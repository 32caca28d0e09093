#include "interop/utf16_index_converter.h"

#include <algorithm>

#include "interop/host_text.h"
#include "src/core/SkUTF.h"

namespace tramu {

namespace {

// A walk back costs at most this many bytes forward again from the checkpoint before the target.
constexpr size_t kCheckpointBytes = 128;

}  // namespace

Utf16IndexConverter::Utf16IndexConverter(const SkString& text)
        : Utf16IndexConverter(text.c_str(), text.size()) {}

Utf16IndexConverter::Utf16IndexConverter(const char* text, size_t byteLength)
        : fBegin(text), fCursor(text), fEnd(text + byteLength) {}

template <typename IsBefore>
void Utf16IndexConverter::rewind(IsBefore isBefore) {
    const auto after = std::partition_point(fCheckpoints.begin(), fCheckpoints.end(), isBefore);
    const Checkpoint resume = after == fCheckpoints.begin() ? Checkpoint{0, 0} : after[-1];
    fCursor = fBegin + resume.utf8Offset;
    fUtf16Count = resume.utf16Count;
    fLastStep = resume;
}

// A well-formed sequence, nearly all text (managed strings are repaired on the way in), is stepped
// over by its length without being decoded. A malformed one counts as the one U+FFFD it becomes on
// its way to Skia, so indices past it still name the positions the host sees.
void Utf16IndexConverter::step() {
    fLastStep = {offset(), fUtf16Count};
    if (static_cast<uint8_t>(*fCursor) < 0x80) {
        ++fCursor, ++fUtf16Count;
    } else if (const size_t length = wellFormedUtf8Length(fCursor, fEnd)) {
        fCursor += length;
        fUtf16Count += length == 4 ? 2 : 1;  // only four bytes reach past U+FFFF, into a surrogate pair
    } else {
        fUtf16Count += static_cast<uint32_t>(SkUTF::ToUTF16(nextHostUtf8(&fCursor, fEnd)));
    }
    ++fSteps;
    // Only ground not walked before adds a checkpoint: a resumed walk passes the same places.
    if (offset() >= (fCheckpoints.size() + 1) * kCheckpointBytes) fCheckpoints.push_back({offset(), fUtf16Count});
}

// The walk from the start stops at the first place whose count reaches the index, so it passes
// every place whose count is still below it.
size_t Utf16IndexConverter::toUtf8Offset(uint32_t utf16Index) {
    if (utf16Index <= fLastStep.utf16Count) {
        rewind([utf16Index](const Checkpoint& c) { return c.utf16Count < utf16Index; });
    }
    while (fCursor < fEnd && fUtf16Count < utf16Index) step();
    return offset();
}

// The same for offsets: the walk stops at the first place at or after the offset.
uint32_t Utf16IndexConverter::toUtf16Index(size_t utf8Offset) {
    if (utf8Offset <= fLastStep.utf8Offset) {
        rewind([utf8Offset](const Checkpoint& c) { return c.utf8Offset < utf8Offset; });
    }
    while (fCursor < fEnd && offset() < utf8Offset) step();
    return fUtf16Count;
}

}  // namespace tramu
