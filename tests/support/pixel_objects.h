// Host-side holders for pixel tests: objects freed by their family's finaliser, byte data,
// the test data files, and the colour and alpha type values the tests use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tramu/bitmap.h"
#include "tramu/codec.h"
#include "tramu/colorspace.h"
#include "tramu/data.h"
#include "tramu/pixelref.h"
#include "tramu/pixmap.h"
#include "support/drawing.h"
#include "support/owned.h"

namespace tramu_test {

// Skia's values, as the host passes them.
enum ColorType : int32_t { kAlpha8 = 1, kRGB565 = 2, kRGBA8888 = 4, kBGRA8888 = 6, kGray8 = 14, kRGBAF16 = 16 };
enum AlphaType : int32_t { kUnknownAlpha = 0, kOpaque = 1, kPremul = 2, kUnpremul = 3 };
enum EncodedFormat : int32_t { kBMP = 0, kGIF = 1, kICO = 2, kJPEG = 3, kPNG = 4, kWBMP = 5, kWEBP = 6 };

// Calls the finaliser at that address with the handle, as the host does.
void finalize(int64_t finalizer, int64_t handle);

using Bitmap = OwnedBy<org_brondel_skia_Bitmap__1nGetFinalizer>;
using Pixmap = OwnedBy<org_brondel_skia_Pixmap__1nGetFinalizer>;
using PixelRef = OwnedBy<org_brondel_skia_PixelRef__1nGetFinalizer>;
using ColorSpace = OwnedBy<org_brondel_skia_ColorSpace__1nGetFinalizer>;
using Codec = OwnedBy<org_brondel_skia_Codec__1nGetFinalizer>;
using Data = OwnedBy<org_brondel_skia_Data__1nGetFinalizer>;

// A new bitmap with allocated pixels of that description, erased to argb.
Bitmap makeBitmap(int32_t width, int32_t height, int32_t colorType, int32_t alphaType, uint32_t argb);

// width, height, colour type and alpha type, as an image-info export of any family writes them;
// the colour space it hands out is finalised.
using ImageInfoGetter = void (*)(int64_t handle, int32_t* info, int64_t* colorSpace);
std::vector<int32_t> describe(ImageInfoGetter getInfo, int64_t handle);

// A raster image of unpremultiplied RGBA 8888 pixels copied from ARGB values, row after row.
Ref makeRasterImage(int32_t width, int32_t height, const std::vector<uint32_t>& argb);
// An image's pixels read as unpremultiplied ARGB, row after row; empty when they cannot be read.
std::vector<uint32_t> readImage(int64_t image);
// The bytes the image encoder gives, empty for none.
std::string encodeImage(int64_t image, int32_t format, int32_t quality, int32_t zlibLevel);

// Byte data with a copy of the bytes, and the bytes of a byte data.
Data makeData(const std::string& bytes);
std::string dataBytes(int64_t data);

// Bytes the C library's heap holds in blocks of their own (mmap), where every block of 256 KiB or
// more goes: the total falls back when such a block is freed, so large pixel memory shows leaks.
size_t mappedHeapBytes();
// False under AddressSanitizer, whose allocator leaves the C library's heap figures at zero (its own
// leak and use-after-free checks cover what those figures would show).
bool heapIsMeasured();

// The whole of a file under tests/data.
std::string readTestFile(const std::string& name);

}  // namespace tramu_test
