// What the fuzz targets share: the host's ownership of handles, and a reader that cuts the
// input into the arguments of a call.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/owned.h"
#include "tramu/data.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

namespace tramu_fuzz {

using tramu_test::Owned;
using tramu_test::OwnedBy;

using Data = OwnedBy<org_brondel_skia_Data__1nGetFinalizer>;
// A reference-counted object the host drops with the shared release.
using Shared = OwnedBy<org_brondel_skia_impl_RefCnt__getFinalizer>;
using ManagedString = OwnedBy<org_brondel_skia_ManagedString__1nGetFinalizer>;
using Paint = OwnedBy<org_brondel_skia_Paint__1nGetFinalizer>;

// Bounded sizes keep one input's work small, so fuzzing explores rather than waits.
inline float smallFloat(FuzzedDataProvider& in, float limit = 4096) {
    return in.ConsumeFloatingPointInRange<float>(-limit, limit);
}

// A copy of bytes from outside, as the host hands a byte array over.
inline Data dataOf(const void* bytes, size_t size) {
    return Data(org_brondel_skia_Data__1nMakeFromBytes(bytes, 0, static_cast<int32_t>(size)));
}

// A surface small enough that drawing onto its canvas stays cheap.
inline Shared smallSurface() { return Shared(org_brondel_skia_Surface__1nMakeRasterN32Premul(64, 64)); }

// A small surface to paint on with a default paint; the canvas is the surface's, borrowed.
struct SmallCanvas {
    Shared surface = smallSurface();
    int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface);
    Paint paint{org_brondel_skia_Paint__1nMake()};
};

// Takes every element out of an owned-pointer vector, frees it with its family's finaliser, then
// disposes of the vector, as a host reading the vector into its own list does.
inline size_t takeAll(int64_t vector, int64_t elementFinalizer) {
    const int64_t size = org_brondel_skia_StdVectorDecoder__1nGetArraySize(vector);
    for (int32_t i = 0; i < size; ++i) {
        Owned element(org_brondel_skia_StdVectorDecoder__1nReleaseElement(vector, i), elementFinalizer);
    }
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(vector, elementFinalizer);
    return static_cast<size_t>(size);
}

// The text targets read their input as a few values at the front, then the text: inputs that
// once failed are easy to write down by hand that way. A value past the end reads as zero.
class ValueReader {
public:
    ValueReader(const uint8_t* data, size_t size) : fData(data), fSize(data ? size : 0) {}

    uint8_t byte() { return fAt < fSize ? fData[fAt++] : 0; }
    uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
    uint32_t u32() { return u16() | static_cast<uint32_t>(u16()) << 16; }
    // Any bits, NaN and the infinities included.
    float f32() {
        const uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Up to count bytes, fewer at the end of the input.
    std::string bytes(size_t count) {
        const size_t taken = std::min(count, remaining());
        std::string out(reinterpret_cast<const char*>(fData + fAt), taken);
        fAt += taken;
        return out;
    }
    std::string rest() { return bytes(remaining()); }
    size_t remaining() const { return fSize - fAt; }
    // The rest as UTF-16 code units, little-endian; an odd last byte is left out.
    std::u16string restUtf16() {
        std::u16string units;
        while (remaining() >= 2) units.push_back(static_cast<char16_t>(u16()));
        return units;
    }

private:
    const uint8_t* fData;
    size_t fSize;
    size_t fAt = 0;
};

// A host string as its runtime hands it on in UTF-8: a surrogate pair as one four-byte sequence,
// an unpaired surrogate as a three-byte sequence of its own.
inline std::string hostUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace tramu_fuzz
