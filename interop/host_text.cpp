#include "interop/host_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The length of the well-formed sequence at p, or 0 when it is malformed or a surrogate. ASCII and
// two bytes (Latin, Greek, Cyrillic, Hebrew, Arabic letters) take one range test each; after the
// other leads the second byte's range narrows at E0 and F0, which would start overlong forms, at
// ED, which would start surrogates, and at F4, which would go past U+10FFFF.
size_t wellFormedLength(const uint8_t* p, size_t available) {
    const uint8_t lead = p[0];
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return available >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (lead < 0xE0 || lead > 0xF4) return 0;  // a continuation byte, an overlong C0 or C1, or past F4
    const size_t length = lead < 0xF0 ? 3 : 4;
    if (available < length) return 0;
    const uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (p[1] < lowest || p[1] > highest || !isContinuation(p[2])) return 0;
    return length == 3 || isContinuation(p[3]) ? length : 0;
}

// --- Checking a block at a time ------------------------------------------------------------
// Every x86-64 has SSE2: one compare covers 16 bytes or 8 UTF-16 units, and a block's answer is a
// bit mask, bit i (bits 2i and 2i + 1 for units) for its byte or unit i. A text is checked in
// blocks at a fixed stride, so that no load waits on the answer for the block before, and ends
// with the block that ends where the text does, overlapping the one before it. Text shorter than
// a block, and text on other machines, is checked a sequence at a time.

#if defined(__SSE2__)
constexpr size_t kBlockBytes = 16;
constexpr size_t kBlockUnits = kBlockBytes / sizeof(uint16_t);

__m128i loadBlock(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
unsigned bitsOf(__m128i lanes) { return static_cast<unsigned>(_mm_movemask_epi8(lanes)); }
__m128i repeated(uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); }

// Bit i is set when byte i of the block is at least the value, which is above ASCII. SSE2
// compares bytes as signed numbers, in which 80-FF come before ASCII, as -128 to -1: the caller
// keeps only the bits of non-ASCII bytes.
unsigned bytesFrom(__m128i bytes, uint8_t value) {
    return bitsOf(_mm_cmpgt_epi8(bytes, repeated(static_cast<uint8_t>(value - 1))));
}

// Whether a block of bytes is well formed from byte `first` on (the ones before belong to the
// block before), given the continuation bytes that leads near the end of the block before await at
// its start (bit i for byte first + i); sets those that its own last leads await after it. The
// continuation bytes (80-BF) must be exactly the awaited ones and the ones the leads here ask for,
// and every other byte above ASCII a lead: not C0 or C1, which only start overlong forms, nor
// F5-FF. `next` holds the bytes one place on, for the leads whose second byte has a narrower range.
bool isWellFormedBlock(__m128i bytes, __m128i next, unsigned first, unsigned& awaited) {
    const unsigned nonAscii = bitsOf(bytes) >> first;
    if ((nonAscii | awaited) == 0) return true;
    auto from = [&](uint8_t value) { return bytesFrom(bytes, value) >> first & nonAscii; };
    const unsigned continuations = nonAscii & ~from(0xC0);
    const unsigned leads = from(0xC2), leads3 = from(0xE0), leads4 = from(0xF0);
    const unsigned asked = leads << 1 | leads3 << 2 | leads4 << 3 | awaited;
    const unsigned width = static_cast<unsigned>(kBlockBytes) - first;
    awaited = asked >> width;
    if ((continuations ^ (asked & ((1u << width) - 1))) | ((nonAscii & ~continuations) ^ leads) | from(0xF5)) {
        return false;
    }
    if (leads3 == 0) return true;
    // After E0 and F0 a second byte below A0 and 90 would make an overlong form, after ED one from
    // A0 on a surrogate, after F4 one from 90 on a value past U+10FFFF.
    const __m128i nextBelowA0 = _mm_cmplt_epi8(next, repeated(0xA0));
    const __m128i nextBelow90 = _mm_cmplt_epi8(next, repeated(0x90));
    auto is = [&bytes](uint8_t lead) { return _mm_cmpeq_epi8(bytes, repeated(lead)); };
    const __m128i outOfRange =
            _mm_or_si128(_mm_or_si128(_mm_and_si128(is(0xE0), nextBelowA0), _mm_andnot_si128(nextBelowA0, is(0xED))),
                         _mm_or_si128(_mm_and_si128(is(0xF0), nextBelow90), _mm_andnot_si128(nextBelow90, is(0xF4))));
    return (bitsOf(outOfRange) >> first & leads3) == 0;
}

// Bits 2i and 2i + 1 are set when unit i of the 8 at p, masked, equals the value.
unsigned unitBits(const uint16_t* p, uint16_t mask, uint16_t value) {
    const __m128i masked = _mm_and_si128(loadBlock(p), _mm_set1_epi16(static_cast<short>(mask)));
    return bitsOf(_mm_cmpeq_epi16(masked, _mm_set1_epi16(static_cast<short>(value))));
}

#endif

// The length of the longest run of whole well-formed sequences at the start of the text: all of
// it, or up to the first sequence that nextHostUtf8 would replace or pair. The blocks find the block
// that holds it; the sequences from the one that block starts in on find the sequence.
size_t wellFormedPrefix(const char* text, size_t size) {
    const auto bytes = reinterpret_cast<const uint8_t*>(text);
    size_t i = 0;
#if defined(__SSE2__)
    if (size >= kBlockBytes) {
        // Full blocks while a byte after the block is there to read, then the last 16 bytes, after
        // which no continuation byte may still be awaited.
        unsigned awaited = 0;
        for (; size - i > kBlockBytes; i += kBlockBytes) {
            if (!isWellFormedBlock(loadBlock(bytes + i), loadBlock(bytes + i + 1), 0, awaited)) break;
        }
        if (size - i <= kBlockBytes) {
            const size_t last = size - kBlockBytes;
            const __m128i lastBlock = loadBlock(bytes + last);
            if (isWellFormedBlock(lastBlock, _mm_srli_si128(lastBlock, 1), static_cast<unsigned>(i - last), awaited) &&
                awaited == 0) {
                return size;
            }
        }
        // Each byte before i that is no continuation byte starts a sequence, and the last of them,
        // at most four back, may start one that the bytes from i on cut short.
        if (i > 0) {
            do --i;
            while (i > 0 && isContinuation(bytes[i]));
        }
    }
#endif
    for (size_t length; i < size && (length = wellFormedLength(bytes + i, size - i)) != 0;) i += length;
    return i;
}

bool isWellFormedUtf8(const char* text, size_t size) {
    return wellFormedPrefix(text, size) == size;
}

// Copies size bytes and answers whether they are all ASCII, so that the copy of ASCII text is
// also its check.
bool copyAscii(char* dest, const char* src, size_t size) {
#if defined(__SSE2__)
    if (size >= kBlockBytes) {
        __m128i seen = _mm_setzero_si128();
        auto copyBlock = [&](size_t at) {
            const __m128i block = loadBlock(src + at);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + at), block);
            seen = _mm_or_si128(seen, block);
        };
        for (size_t at = 0; at < size - kBlockBytes; at += kBlockBytes) copyBlock(at);
        copyBlock(size - kBlockBytes);  // the last 16 bytes, overlapping the block before
        return bitsOf(seen) == 0;
    }
#endif
    std::memcpy(dest, src, size);
    return std::all_of(src, src + size, [](char c) { return static_cast<uint8_t>(c) < 0x80; });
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

bool isWellFormedUtf16(const uint16_t* units, size_t count) {
#if defined(__SSE2__)
    if (count >= kBlockUnits) {
        const uint16_t* const end = units + count;
        // Whether the block at p is well formed from unit `first` on; the units before, where the
        // last block overlaps the one before it, were checked with that one. A block without
        // surrogates costs one compare. In the others the low surrogates must be exactly the
        // units after the high ones: the high ones' bits shifted by a unit, with the units on
        // either side of the block read where they are.
        auto wellFormed = [units, end](const uint16_t* p, unsigned first) {
            const unsigned checked = 0xFFFFu << 2 * first & 0xFFFF;
            const unsigned surrogates = unitBits(p, 0xF800, 0xD800);
            if ((surrogates & checked) == 0) return true;
            const unsigned high = unitBits(p, 0xFC00, 0xD800);
            const unsigned lowsAsked = high << 2 | (p > units && isHighSurrogate(p[-1]) ? 0b11 : 0);
            const bool lowAfter = p + kBlockUnits < end && isLowSurrogate(p[kBlockUnits]);
            return ((lowsAsked ^ (surrogates & ~high)) & checked) == 0 && (lowsAsked >> 16 == 0 || lowAfter);
        };
        const uint16_t* const last = end - kBlockUnits;
        const uint16_t* p = units;
        for (; p < last; p += kBlockUnits) {
            if (!wellFormed(p, 0)) return false;
        }
        return wellFormed(last, static_cast<unsigned>(p - last));
    }
#endif
    return firstMalformedUtf16(units, 0, count) == count;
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

size_t wellFormedUtf8Length(const char* p, const char* end) {
    return wellFormedLength(reinterpret_cast<const uint8_t*>(p), static_cast<size_t>(end - p));
}

HostUtf8::HostUtf8(const char* zeroTerminated)
        : HostUtf8(zeroTerminated ? zeroTerminated : "", zeroTerminated ? std::strlen(zeroTerminated) : 0) {}

HostUtf8::HostUtf8(const char* text, size_t byteLength) : fData(text), fSize(byteLength) {
    size_t good = wellFormedPrefix(text, byteLength);
    if (good == byteLength) return;
    // A runtime that writes UTF-8 a UTF-16 unit at a time leaves pairs to join all through its
    // text: the well-formed stretches between the sequences rewritten are copied whole.
    fRepaired.reserve(byteLength + byteLength / 2);
    for (const char *p = text, *end = text + byteLength;;) {
        fRepaired.append(p, good);
        if ((p += good) == end) break;
        char replaced[SkUTF::kMaxBytesInUTF8Sequence];
        fRepaired.append(replaced, SkUTF::ToUTF8(nextHostUtf8(&p, end), replaced));
        good = wellFormedPrefix(p, static_cast<size_t>(end - p));
    }
    fData = fRepaired.data();
    fSize = fRepaired.size();
}

SkString toSkText(const char* text) {
    const size_t size = text ? std::strlen(text) : 0;
    SkString copy(size);  // the one string returned, built in place
    if (size != 0 && !copyAscii(copy.data(), text, size) && !isWellFormedUtf8(text, size)) {
        copy = HostUtf8(text, size).toSkString();
    }
    return copy;
}

void repairUtf16(uint16_t* units, size_t count) {
    for (size_t i = firstMalformedUtf16(units, 0, count); i < count; i = firstMalformedUtf16(units, i + 1, count)) {
        units[i] = kReplacement;
    }
}

namespace {

// Malformed text is rare: kept out of the way of the check.
[[gnu::cold]] std::unique_ptr<uint16_t[]> repairedCopy(const uint16_t* units, size_t count) {
    std::unique_ptr<uint16_t[]> copy(new uint16_t[count]);
    std::copy(units, units + count, copy.get());
    repairUtf16(copy.get(), count);
    return copy;
}

}  // namespace

HostUtf16::HostUtf16(const uint16_t* units, size_t count) : fData(units), fCount(count) {
    if (isWellFormedUtf16(units, count)) return;
    fRepaired = repairedCopy(units, count);
    fData = fRepaired.get();
}

}  // namespace tramu
