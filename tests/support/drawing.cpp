/*
 * Implements the drawing helpers that tests share. Colour comparison works channel by channel, and
 * references and paints are released through the library's finaliser exports. HostCanvas allocates
 * its pixel vector first and then makes a raster surface that draws straight into that memory, so
 * tests can read pixels without a copy.
 */
#include "support/drawing.h"

#include "tramu/canvas.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

namespace tramu_test {

namespace {
constexpr int32_t kRGBA8888 = 4;
constexpr int32_t kPremul = 2;
}  // namespace

bool closeTo(uint32_t a, uint32_t b, int tolerance) {
    // Compares each of the four bytes on its own. For example, 0xFF102030 and 0xFF121E30 differ by
    // +2 and -2 in the two middle bytes, so they are close at tolerance 2 but not at 1.
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

void releaseRef(int64_t handle) {
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_impl_RefCnt__getFinalizer(), handle);
}

int32_t refCount(int64_t handle) { return org_brondel_skia_impl_RefCnt__getRefCount(handle); }

int32_t nvRefCount(int64_t handle) { return *reinterpret_cast<const int32_t*>(static_cast<intptr_t>(handle)); }

Paint::Paint() : fHandle(org_brondel_skia_Paint__1nMake()) {}

Paint::Paint(uint32_t argb) : Paint() { color(argb); }

Paint::~Paint() { org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Paint__1nGetFinalizer(), fHandle); }

Paint& Paint::color(uint32_t argb) {
    org_brondel_skia_Paint__1nSetColor(fHandle, static_cast<int32_t>(argb));
    return *this;
}

Paint& Paint::stroke(float width) {
    org_brondel_skia_Paint__1nSetMode(fHandle, 1);
    org_brondel_skia_Paint__1nSetStrokeWidth(fHandle, width);
    return *this;
}

// fPixels is declared before fSurface, so the memory exists when the surface is made over it, and
// the surface is released before that memory is freed. The row stride is width times 4 bytes.
// fCanvas stays 0 when the surface cannot be made.
HostCanvas::HostCanvas(int width, int height, int64_t colorSpace)
    : fWidth(width),
      fHeight(height),
      fPixels(static_cast<size_t>(width) * height * 4, 0),
      fSurface(org_brondel_skia_Surface__1nMakeRasterDirect(width, height, kRGBA8888, kPremul, colorSpace,
                                                            fPixels.data(), width * 4, nullptr)),
      fCanvas(fSurface ? org_brondel_skia_Surface__1nGetCanvas(fSurface.get()) : 0) {}

HostCanvas::~HostCanvas() = default;

uint32_t HostCanvas::pixel(int x, int y) const {
    // The memory holds R, G, B, A bytes, and the return value puts alpha on top. For example, the
    // bytes 10 20 30 FF give 0xFF102030.
    const uint8_t* p = &fPixels[(static_cast<size_t>(y) * fWidth + x) * 4];
    return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

}  // namespace tramu_test
