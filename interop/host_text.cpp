#include "interop/host_text.h"

#include <cstring>

namespace tramu {

namespace {

constexpr SkUnichar kReplacement = 0xFFFD;
constexpr SkUnichar kMalformed = -1;

bool isContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }
bool isSurrogate(SkUnichar c) { return (c & 0xFFFFF800) == 0xD800; }
bool isHighSurrogate(SkUnichar c) { return (c & 0xFFFFFC00) == 0xD800; }
bool isLowSurrogate(SkUnichar c) { return (c & 0xFFFFFC00) == 0xDC00; }

struct Sequence {
    SkUnichar value;  // kMalformed, or a value up to U+10FFFF (surrogates included)
    size_t length;    // bytes taken, at least 1
};

// One sequence as its lead byte announces it; malformed ones span the lead byte and the
// continuation bytes right after it, however many there are up to the announced length.
Sequence decodeSequence(const uint8_t* p, const uint8_t* end) {
    const uint8_t lead = p[0];
    if (lead < 0x80) return {lead, 1};
    size_t length;
    SkUnichar value, smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {kMalformed, 1};
    }
    size_t taken = 1;
    for (; taken < length && p + taken < end && isContinuation(p[taken]); ++taken) {
        value = value << 6 | (p[taken] & 0x3F);
    }
    if (taken < length || value < smallest || value > 0x10FFFF) return {kMalformed, taken};
    return {value, length};
}

// Runs of ASCII, the bulk of most text, are checked eight bytes at a time.
const uint8_t* skipAscii(const uint8_t* p, const uint8_t* end) {
    for (uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (p < end && *p < 0x80) ++p;
    return p;
}

bool isWellFormedUtf8(const char* text, size_t byteLength) {
    auto p = reinterpret_cast<const uint8_t*>(text);
    const auto end = p + byteLength;
    while ((p = skipAscii(p, end)) < end) {
        const Sequence s = decodeSequence(p, end);
        if (s.value == kMalformed || isSurrogate(s.value)) return false;
        p += s.length;
    }
    return true;
}

// The index of the first unit from `from` on that belongs to no code point (a lone or reversed
// surrogate), or count.
size_t firstMalformedUtf16(const uint16_t* units, size_t from, size_t count) {
    for (size_t i = from; i < count; ++i) {
        if (!isSurrogate(units[i])) continue;
        if (!isHighSurrogate(units[i]) || i + 1 == count || !isLowSurrogate(units[i + 1])) return i;
        ++i;
    }
    return count;
}

}  // namespace

SkUnichar nextHostUtf8(const char** cursor, const char* end) {
    auto p = reinterpret_cast<const uint8_t*>(*cursor);
    const auto e = reinterpret_cast<const uint8_t*>(end);
    const Sequence s = decodeSequence(p, e);
    *cursor += s.length;
    if (isHighSurrogate(s.value) && p + s.length < e) {
        const Sequence low = decodeSequence(p + s.length, e);
        if (isLowSurrogate(low.value)) {
            *cursor += low.length;
            return 0x10000 + ((s.value - 0xD800) << 10) + (low.value - 0xDC00);
        }
    }
    return s.value == kMalformed || isSurrogate(s.value) ? kReplacement : s.value;
}

HostUtf8::HostUtf8(const char* zeroTerminated)
        : HostUtf8(zeroTerminated ? zeroTerminated : "", zeroTerminated ? std::strlen(zeroTerminated) : 0) {}

HostUtf8::HostUtf8(const char* text, size_t byteLength) : fData(text), fSize(byteLength) {
    if (isWellFormedUtf8(text, byteLength)) return;
    fRepaired.reserve(byteLength + byteLength / 2);
    for (const char *p = text, *end = text + byteLength; p < end;) {
        char bytes[SkUTF::kMaxBytesInUTF8Sequence];
        fRepaired.append(bytes, SkUTF::ToUTF8(nextHostUtf8(&p, end), bytes));
    }
    fData = fRepaired.data();
    fSize = fRepaired.size();
}

void repairUtf16(uint16_t* units, size_t count) {
    for (size_t i = firstMalformedUtf16(units, 0, count); i < count; i = firstMalformedUtf16(units, i + 1, count)) {
        units[i] = kReplacement;
    }
}

HostUtf16::HostUtf16(const uint16_t* units, size_t count) : fData(units), fCount(count) {
    if (firstMalformedUtf16(units, 0, count) == count) return;
    fRepaired.assign(units, units + count);
    repairUtf16(fRepaired.data(), count);
    fData = fRepaired.data();
}

}  // namespace tramu
