/*
 * Makes and reads pixel objects for tests: bitmaps allocated and erased, raster images built from
 * packed ARGB, images read back or encoded, and byte data in and out. ARGB values are reordered
 * into RGBA bytes for the exports and packed again on the way back. Heap probes read glibc's
 * mallinfo2 figures, and test files are read whole from the data directory.
 */
#include "support/pixel_objects.h"

#include <malloc.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tramu/image.h"

namespace tramu_test {

void finalize(int64_t finalizer, int64_t handle) {
    // The finaliser's address arrives as an int64_t. It is converted through intptr_t to a
    // function pointer and called with the handle.
    reinterpret_cast<void (*)(int64_t)>(static_cast<intptr_t>(finalizer))(handle);
}

Bitmap makeBitmap(int32_t width, int32_t height, int32_t colorType, int32_t alphaType, uint32_t argb) {
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    // A failed allocation throws, so no caller gets a bitmap without pixels.
    if (!org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(bitmap.get(), width, height, colorType, alphaType, 0, 0)) {
        throw std::runtime_error("cannot allocate the bitmap's pixels");
    }
    org_brondel_skia_Bitmap__1nEraseColor(bitmap.get(), static_cast<int32_t>(argb));
    return bitmap;
}

namespace {

std::vector<uint8_t> toRGBA(const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> rgba;
    // Each packed value becomes R, G, B, A bytes; for example, 0x80FF0000 gives {0xFF, 0x00, 0x00,
    // 0x80}.
    for (uint32_t c : argb) rgba.insert(rgba.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)});
    return rgba;
}

}  // namespace

std::vector<int32_t> describe(ImageInfoGetter getInfo, int64_t handle) {
    int32_t info[4];
    int64_t colorSpace = 0;
    getInfo(handle, info, &colorSpace);
    // The colour space the export hands out is taken only so that it is finalised when the
    // function returns.
    ColorSpace owned(colorSpace);
    return {info[0], info[1], info[2], info[3]};
}

Ref makeRasterImage(int32_t width, int32_t height, const std::vector<uint32_t>& argb) {
    const std::vector<uint8_t> rgba = toRGBA(argb);
    // Rows are width * 4 bytes with no padding, so argb must hold width * height values. rgba must
    // stay alive through the call because its pointer is passed.
    return Ref(org_brondel_skia_Image__1nMakeRaster(width, height, kRGBA8888, kUnpremul, 0, rgba.data(), width * 4));
}

std::vector<uint32_t> readImage(int64_t image) {
    const std::vector<int32_t> info = describe(org_brondel_skia_Image__1nGetImageInfo, image);
    // info[0] is the width and info[1] the height, at 4 bytes a pixel.
    std::vector<uint8_t> rgba(static_cast<size_t>(info[0]) * info[1] * 4);
    Pixmap pixmap(org_brondel_skia_Pixmap__1nMake(info[0], info[1], kRGBA8888, kUnpremul, 0, rgba.data(), info[0] * 4));
    // The pixmap is unpremultiplied RGBA over rgba, so a successful read leaves straight RGBA
    // bytes there. A failed read gives an empty vector.
    if (!org_brondel_skia_Image__1nReadPixelsPixmap(image, pixmap.get(), 0, 0, 1)) return {};
    std::vector<uint32_t> argb;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Packs alpha from byte 3, then red, green and blue from bytes 0 to 2.
        argb.push_back(uint32_t(rgba[i + 3]) << 24 | uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
    }
    return argb;
}

std::string encodeImage(int64_t image, int32_t format, int32_t quality, int32_t zlibLevel) {
    Data data(org_brondel_skia_Image__1nEncodeToData(image, format, quality, zlibLevel));
    // A null data handle gives an empty string.
    return data ? dataBytes(data.get()) : std::string();
}

Data makeData(const std::string& bytes) {
    return Data(org_brondel_skia_Data__1nMakeFromBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size())));
}

std::string dataBytes(int64_t data) {
    // The string is sized from the data's size first, so the copy below writes into storage it
    // owns.
    std::string out(static_cast<size_t>(org_brondel_skia_Data__1nSize(data)), '\0');
    org_brondel_skia_Data__1nBytes(data, 0, static_cast<int32_t>(out.size()), out.data());
    return out;
}

size_t mappedHeapBytes() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // a fixed threshold: glibc would otherwise raise it as blocks go
    // hblkhd is the number of bytes held in mmapped blocks.
    return mallinfo2().hblkhd;
}

bool heapIsMeasured() {
    const struct mallinfo2 figures = mallinfo2();
    // Both figures at zero means the allocator in use does not report through mallinfo2.
    return figures.arena != 0 || figures.hblkhd != 0;
}

std::string readTestFile(const std::string& name) {
    // Opened in binary mode so the bytes come back unchanged on every platform.
    std::ifstream in(std::string(TRAMU_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tramu_test
