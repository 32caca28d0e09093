#include "interop/utf16_index_converter.h"

#include "interop/host_text.h"

namespace tramu {

Utf16IndexConverter::Utf16IndexConverter(const SkString& text)
        : Utf16IndexConverter(text.c_str(), text.size()) {}

Utf16IndexConverter::Utf16IndexConverter(const char* text, size_t byteLength)
        : fBegin(text), fCursor(text), fEnd(text + byteLength) {}

void Utf16IndexConverter::restart() {
    fCursor = fBegin;
    fUtf16Count = 0;
}

// A malformed sequence counts as the one U+FFFD it becomes on its way to Skia, so indices past it
// still name the positions the host sees.
void Utf16IndexConverter::step() {
    const SkUnichar c = nextHostUtf8(&fCursor, fEnd);
    fUtf16Count += static_cast<uint32_t>(SkUTF::ToUTF16(c));
}

size_t Utf16IndexConverter::toUtf8Offset(uint32_t utf16Index) {
    if (utf16Index < fUtf16Count) restart();
    while (fCursor < fEnd && fUtf16Count < utf16Index) step();
    return static_cast<size_t>(fCursor - fBegin);
}

uint32_t Utf16IndexConverter::toUtf16Index(size_t utf8Offset) {
    if (utf8Offset < static_cast<size_t>(fCursor - fBegin)) restart();
    while (fCursor < fEnd && static_cast<size_t>(fCursor - fBegin) < utf8Offset) step();
    return fUtf16Count;
}

}  // namespace tramu
