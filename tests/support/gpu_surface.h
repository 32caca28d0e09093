// A GPU surface over a framebuffer that the test owns, made through the exports as a host's
// window layer would: a backend render target over the framebuffer, wrapped by the Surface family;
// and the fixture of GPU tests, a direct context over the thread's current EGL context.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/drawing.h"
#include "support/egl_context.h"
#include "tramu/directcontext.h"

namespace tramu_test {

constexpr int32_t kTopLeftOrigin = 0, kBottomLeftOrigin = 1;

using RenderTargetMaker = int64_t (*)(int32_t width, int32_t height, int32_t sampleCount, int32_t stencilBits,
                                      int32_t framebufferId, int32_t format);

class FramebufferSurface {
public:
    // The render target is freed as soon as the surface exists: the surface does not need it.
    FramebufferSurface(int64_t context, int width, int height, int32_t origin = kTopLeftOrigin,
                       RenderTargetMaker maker = nullptr);

    int64_t surface() const { return fSurface.get(); }
    int64_t canvas() const;
    const GlFramebuffer& framebuffer() const { return fFramebuffer; }
    // Reads the framebuffer as it stands: flush first. (x, y) are the surface's coordinates.
    uint32_t pixel(int x, int y) const;

private:
    GlFramebuffer fFramebuffer;
    int32_t fOrigin;
    Ref fSurface;
};

// A thread whose EGL context is current, and a direct context made over it.
class GpuTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(egl.error(), "");
        context = Ref(org_brondel_skia_DirectContext__1nMakeGL());
        ASSERT_TRUE(context);
    }
    int64_t ctx() const { return context.get(); }

    EglContext egl;
    Ref context;
};

}  // namespace tramu_test
