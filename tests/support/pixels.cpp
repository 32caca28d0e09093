/*
 * Host-side helpers for pixel tests. They call a finaliser by its address, allocate and erase a
 * bitmap, copy bytes into and out of byte data, read the mmap heap total, and load a test data
 * file whole. A failed allocation or a missing file throws std::runtime_error.
 */
#include "support/pixels.h"

#include <malloc.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tramu_test {

void finalize(int64_t finalizer, int64_t handle) {
    // The address held in an int64_t is converted through intptr_t to a function taking the
    // handle, which is then called.
    reinterpret_cast<void (*)(int64_t)>(static_cast<intptr_t>(finalizer))(handle);
}

Bitmap makeBitmap(int32_t width, int32_t height, int32_t colorType, int32_t alphaType, uint32_t argb) {
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    // Throws rather than returning a bitmap with no pixels behind it.
    if (!org_brondel_skia_Bitmap__1nAllocPixelsRowBytes(bitmap.get(), width, height, colorType, alphaType, 0, 0)) {
        throw std::runtime_error("cannot allocate the bitmap's pixels");
    }
    org_brondel_skia_Bitmap__1nEraseColor(bitmap.get(), static_cast<int32_t>(argb));
    return bitmap;
}

Data makeData(const std::string& bytes) {
    // The string's size is narrowed to int32_t for the export.
    return Data(org_brondel_skia_Data__1nMakeFromBytes(bytes.data(), 0, static_cast<int32_t>(bytes.size())));
}

std::string dataBytes(int64_t data) {
    std::string out(static_cast<size_t>(org_brondel_skia_Data__1nSize(data)), '\0');
    // The string is sized first, so the export writes into storage it owns.
    org_brondel_skia_Data__1nBytes(data, 0, static_cast<int32_t>(out.size()), out.data());
    return out;
}

size_t mappedHeapBytes() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);  // a fixed threshold: glibc would otherwise raise it as blocks go
    // hblkhd counts the bytes in mmapped blocks, which fall back when such a block is freed.
    return mallinfo2().hblkhd;
}

std::string readTestFile(const std::string& name) {
    std::ifstream in(std::string(TRAMU_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    // Opened in binary mode, and a missing file throws with its name.
    if (!in) throw std::runtime_error("missing test file " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tramu_test
