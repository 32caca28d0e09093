// Host text on its way to Skia. Hosts send what their strings hold: UTF-16 with unpaired
// surrogates (a substring cut inside a pair, half-typed input), and UTF-8 from runtimes that
// write each surrogate as three bytes, cut sequences or stray bytes. Skia's text conversions
// answer -1 for such text, which its callers then use as a count or a length (crashes, endless
// layout, blank paragraphs), so every export that hands host text to Skia takes it through here:
// each malformed unit or sequence becomes U+FFFD. Well-formed text is checked once and handed
// on as it is; only malformed text is copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "include/core/SkString.h"
#include "src/core/SkUTF.h"

namespace tramu {

// The next code point of UTF-8 text, moving the cursor past it. A malformed sequence (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, a value past U+10FFFF, a byte
// that starts nothing) is taken whole, lead byte and the continuation bytes that follow it, and
// answers U+FFFD, so one bad unit of the host's string stays one UTF-16 unit here. A surrogate
// pair written as two three-byte sequences answers the code point it pairs into.
SkUnichar nextHostUtf8(const char** cursor, const char* end);

// The length of the well-formed sequence at p, before end: 1 to 4 bytes, or 0 where nextHostUtf8
// would answer U+FFFD or pair two surrogates. Lets a walk over text that is nearly always well
// formed step without decoding.
size_t wellFormedUtf8Length(const char* p, const char* end);

// Zero-terminated or counted host UTF-8, well formed. Points into the host's bytes unless they
// needed repair; lives no longer than they do.
class HostUtf8 {
public:
    explicit HostUtf8(const char* zeroTerminated);  // null is the empty text
    HostUtf8(const char* text, size_t byteLength);
    HostUtf8(const HostUtf8&) = delete;
    HostUtf8& operator=(const HostUtf8&) = delete;

    const char* data() const { return fData; }
    size_t size() const { return fSize; }
    SkString toSkString() const { return SkString(fData, fSize); }

private:
    std::string fRepaired;
    const char* fData;
    size_t fSize;
};

// Counted host UTF-16, well formed. Points into the host's units unless they needed repair.
class HostUtf16 {
public:
    HostUtf16(const uint16_t* units, size_t count);
    HostUtf16(const HostUtf16&) = delete;
    HostUtf16& operator=(const HostUtf16&) = delete;

    const uint16_t* data() const { return fData; }
    size_t count() const { return fCount; }
    size_t byteLength() const { return fCount * sizeof(uint16_t); }

private:
    std::unique_ptr<uint16_t[]> fRepaired;  // lighter than a vector on the way through valid text
    const uint16_t* fData;
    size_t fCount;
};

// Host UTF-16 already copied into native storage, repaired in place.
void repairUtf16(uint16_t* units, size_t count);

// Text that goes into a native string: a copy of the host's zero-terminated UTF-8 (null is the
// empty text), repaired where needed. ASCII text is checked in the pass that copies it.
SkString toSkText(const char* text);

}  // namespace tramu
