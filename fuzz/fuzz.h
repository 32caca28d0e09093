// What the fuzz targets share: the host's ownership of handles, and a reader that cuts the
// input into the arguments of a call.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "support/owned.h"

namespace tramu_fuzz {

using tramu_test::Owned;
using tramu_test::OwnedBy;

// Bounded sizes keep one input's work small, so fuzzing explores rather than waits.
inline float smallFloat(FuzzedDataProvider& in, float limit = 4096) {
    return in.ConsumeFloatingPointInRange<float>(-limit, limit);
}

}  // namespace tramu_fuzz

// --- Graphics: byte data, shared objects and a small raster canvas ---------------------------

#include "tramu/data.h"
#include "tramu/surface.h"

namespace tramu_fuzz {

using Data = OwnedBy<org_brondel_skia_Data__1nGetFinalizer>;
// A reference-counted object the host drops with the shared release.
using Shared = OwnedBy<org_brondel_skia_impl_RefCnt__getFinalizer>;

// A copy of bytes from outside, as the host hands a byte array over.
inline Data dataOf(const void* bytes, size_t size) {
    return Data(org_brondel_skia_Data__1nMakeFromBytes(bytes, 0, static_cast<int32_t>(size)));
}

// A surface small enough that drawing onto its canvas stays cheap.
inline Shared smallSurface() { return Shared(org_brondel_skia_Surface__1nMakeRasterN32Premul(64, 64)); }

}  // namespace tramu_fuzz
