/*
 * Builds a surface over a test-owned GL framebuffer by wrapping a short-lived render target, and
 * reads pixels back in the surface's own coordinates.
 */
#include "support/gpu_surface.h"

#include "support/owned.h"
#include "tramu/backendrendertarget.h"
#include "tramu/surface.h"

namespace tramu_test {

namespace {
constexpr int32_t kRGBA8888 = 4;

int64_t wrap(int64_t context, const GlFramebuffer& framebuffer, int width, int height, int32_t origin,
             RenderTargetMaker maker) {
    // A test may pass another maker; without one the GL export is used.
    if (!maker) maker = org_brondel_skia_BackendRenderTarget__1nMakeGL;
    // Finalised when wrap returns, after the surface has been made from it; sample count and
    // stencil bits are both 0.
    const Owned target(maker(width, height, 0, 0, static_cast<int32_t>(framebuffer.id()), kGlRgba8),
                       org_brondel_skia_BackendRenderTarget__1nGetFinalizer());
    return org_brondel_skia_Surface__1nMakeFromBackendRenderTarget(context, target.get(), origin, kRGBA8888, 0,
                                                                   nullptr);
}
}  // namespace

FramebufferSurface::FramebufferSurface(int64_t context, int width, int height, int32_t origin,
                                       RenderTargetMaker maker)
    : fFramebuffer(width, height),
      fOrigin(origin),
      fSurface(wrap(context, fFramebuffer, width, height, origin, maker)) {}

int64_t FramebufferSurface::canvas() const { return org_brondel_skia_Surface__1nGetCanvas(fSurface.get()); }

uint32_t FramebufferSurface::pixel(int x, int y) const {
    const GlPixels pixels = fFramebuffer.read();
    // With a bottom-left origin the rows are flipped: in a framebuffer of height 4, surface row 0
    // is framebuffer row 3.
    return pixels.at(x, fOrigin == kTopLeftOrigin ? y : pixels.height() - 1 - y);
}

}  // namespace tramu_test
