// Pixel descriptions and frame records as the host lays them out, and pixmaps peeked for the host.
#pragma once

#include <cstdint>
#include <memory>

#include "include/core/SkPixmap.h"
#include "interop/convert.h"
#include "interop/handles.h"

namespace tramu {

// The host declares records as plain int arrays; their layout is the record's.
inline ImageInfoRecord* asImageInfoRecord(int32_t* ints) { return reinterpret_cast<ImageInfoRecord*>(ints); }
inline FrameInfoRecord* asFrameInfoRecords(int32_t* ints) { return reinterpret_cast<FrameInfoRecord*>(ints); }

// Row bytes cross as an int: widened by sign extension, returned as the low 32 bits.
inline size_t toRowBytes(int32_t rowBytes) { return static_cast<size_t>(static_cast<int64_t>(rowBytes)); }
inline int32_t fromRowBytes(size_t rowBytes) { return static_cast<int32_t>(rowBytes); }

// A new pixmap over the owner's pixels (a bitmap or an image), or 0 when they are not addressable.
// It is valid only while the owner keeps those pixels.
template <typename Owner>
int64_t peekPixmap(const Owner& owner) {
    auto pixmap = std::make_unique<SkPixmap>();
    return owner.peekPixels(pixmap.get()) ? own(pixmap.release()) : 0;
}

}  // namespace tramu
