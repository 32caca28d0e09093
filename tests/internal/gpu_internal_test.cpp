// In process, where the host cannot reach through C alone: a GL interface of the host's own for
// the interface maker, the descriptions the backend makers build, and a surface over a texture
// described by the BackendTexture family (no export wraps a backend texture in a surface).
#include <gtest/gtest.h>

#include "include/core/SkCanvas.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkSurface.h"
#include "include/gpu/ganesh/GrBackendSurface.h"
#include "include/gpu/ganesh/GrDirectContext.h"
#include "include/gpu/ganesh/SkSurfaceGanesh.h"
#include "include/gpu/ganesh/gl/GrGLBackendSurface.h"
#include "include/gpu/ganesh/gl/GrGLInterface.h"
#include "include/gpu/ganesh/gl/egl/GrGLMakeEGLInterface.h"
#include "interop/handles.h"
#include "support/drawing.h"
#include "support/egl_context.h"
#include "support/gpu_surface.h"
#include "support/owned.h"
#include "tramu/backendrendertarget.h"
#include "tramu/backendtexture.h"
#include "tramu/canvas.h"
#include "tramu/directcontext.h"
#include "tramu/interop.h"
#include "tramu/rendertargets_qorv.h"

using namespace tramu;
using tramu_test::kGlRgba8;
using tramu_test::kGlTexture2D;

namespace {

// Colours as ARGB words, compared against pixel reads. kSyncCpu is the last argument to each
// FlushAndSubmit, given before pixels are read back.
constexpr uint32_t kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;
constexpr int32_t kSyncCpu = 1;

// Wraps a render-target handle with that family's finalizer, so each description made below is
// freed at the end of its scope.
tramu_test::Owned renderTarget(int64_t handle) {
    return tramu_test::Owned(handle, org_brondel_skia_BackendRenderTarget__1nGetFinalizer());
}

// The same wrapping for texture descriptions.
tramu_test::Owned texture(int64_t handle) {
    return tramu_test::Owned(handle, org_brondel_skia_BackendTexture__1nGetFinalizer());
}

TEST(BackendRenderTargetDescription, CarriesTheFramebufferAndRaisesLowSampleCounts) {
    struct Case {
        int32_t sampleCount, stencilBits, framebufferId;
        int expectedSamples;
    };
    // Sample counts of 0, 1 and -3 all come out as 1; 4 stays 4. Both the BackendRenderTarget
    // maker and the RenderTargetsQorv maker must build the same description.
    for (const Case& c : {Case{0, 0, 0, 1}, Case{1, 8, 7, 1}, Case{-3, 16, 9, 1}, Case{4, 8, 12, 4}}) {
        SCOPED_TRACE(c.sampleCount);
        for (auto maker : {org_brondel_skia_BackendRenderTarget__1nMakeGL,
                           org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative}) {
            const tramu_test::Owned owned = renderTarget(maker(10, 20, c.sampleCount, c.stencilBits,
                                                               c.framebufferId, kGlRgba8));
            const GrBackendRenderTarget& target = *ptr<GrBackendRenderTarget>(owned.get());
            ASSERT_TRUE(target.isValid());
            EXPECT_EQ(target.backend(), GrBackendApi::kOpenGL);
            EXPECT_EQ(target.width(), 10);
            EXPECT_EQ(target.height(), 20);
            EXPECT_EQ(target.sampleCnt(), c.expectedSamples);
            EXPECT_EQ(target.stencilBits(), c.stencilBits);
            GrGLFramebufferInfo framebuffer{};
            ASSERT_TRUE(GrBackendRenderTargets::GetGLFramebufferInfo(target, &framebuffer));
            // The expected framebuffer info holds the id passed in, a fixed format value and no
            // protection.
            EXPECT_EQ(framebuffer, (GrGLFramebufferInfo{static_cast<GrGLuint>(c.framebufferId), 0x8058,
                                                        skgpu::Protected::kNo}));
        }
    }
}

TEST(BackendTextureDescription, CarriesTheTextureAndTheMipmapFlagsLowByte) {
    struct Case {
        int32_t isMipmapped;
        skgpu::Mipmapped expected;
    };
    // Only the flag's low byte counts, so 0x100 reads as not mipmapped, like 0.
    for (const Case& c : {Case{0, skgpu::Mipmapped::kNo}, Case{1, skgpu::Mipmapped::kYes},
                          Case{0x100, skgpu::Mipmapped::kNo}}) {
        SCOPED_TRACE(c.isMipmapped);
        const tramu_test::Owned owned =
                texture(org_brondel_skia_BackendTexture__1nMakeGL(8, 4, c.isMipmapped, 5, kGlTexture2D, kGlRgba8));
        const GrBackendTexture& description = *ptr<GrBackendTexture>(owned.get());
        ASSERT_TRUE(description.isValid());
        EXPECT_EQ(description.backend(), GrBackendApi::kOpenGL);
        EXPECT_EQ(description.width(), 8);
        EXPECT_EQ(description.height(), 4);
        EXPECT_EQ(description.mipmapped(), c.expected);
        GrGLTextureInfo info{};
        ASSERT_TRUE(GrBackendTextures::GetGLTextureInfo(description, &info));
        // The texture info holds a fixed target value, the id 5 passed in, a fixed format value
        // and no protection.
        EXPECT_EQ(info, (GrGLTextureInfo{0x0DE1, 5, 0x8058, skgpu::Protected::kNo}));
    }
}

class GpuInProcess : public testing::Test {
protected:
    // Every test in this fixture needs a current EGL context. A non-empty error ends the test
    // before its body runs.
    void SetUp() override { ASSERT_EQ(egl.error(), ""); }
    tramu_test::EglContext egl;
};

// Making a context from the host's interface adds the context's own references and takes none of
// the host's. Once the context's scope ends, the count is back to the host's single reference.
TEST_F(GpuInProcess, InterfaceMakerLeavesTheHostsReference) {
    sk_sp<const GrGLInterface> gl = GrGLInterfaces::MakeEGL();
    ASSERT_TRUE(gl);
    const int64_t glHandle = handle(gl.get());
    ASSERT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(glHandle), 1);
    {
        tramu_test::Ref context(org_brondel_skia_DirectContext__1nMakeGLWithInterface(glHandle));
        ASSERT_TRUE(context);
        EXPECT_GT(org_brondel_skia_impl_RefCnt__getRefCount(glHandle), 1);  // what the context keeps

        tramu_test::FramebufferSurface target(context.get(), 4, 4);
        ASSERT_TRUE(target.surface());
        org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kRed));
        // The flush and submit must come before the pixel read, so that the clear has reached the
        // framebuffer.
        org_brondel_skia_DirectContext__1nFlushAndSubmit(context.get(), target.surface(), kSyncCpu);
        EXPECT_EQ(target.pixel(3, 3), kRed);
    }
    EXPECT_EQ(org_brondel_skia_impl_RefCnt__getRefCount(glHandle), 1);
}

// A GL texture of the test's own is described through the BackendTexture export and wrapped in a
// surface in process.
TEST_F(GpuInProcess, DescribedTextureCanBeDrawnInto) {
    tramu_test::Ref context(org_brondel_skia_DirectContext__1nMakeGL());
    ASSERT_TRUE(context);
    tramu_test::GlTexture glTexture(8, 8);
    const tramu_test::Owned owned = texture(org_brondel_skia_BackendTexture__1nMakeGL(
            8, 8, 0, static_cast<int32_t>(glTexture.id()), kGlTexture2D, kGlRgba8));
    sk_sp<SkSurface> surface =
            SkSurfaces::WrapBackendTexture(ptr<GrDirectContext>(context.get()), *ptr<GrBackendTexture>(owned.get()),
                                           kTopLeft_GrSurfaceOrigin, 0, kRGBA_8888_SkColorType, nullptr, nullptr);
    ASSERT_TRUE(surface);

    const int64_t canvas = handle(surface->getCanvas());
    org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(kWhite));
    tramu_test::Paint red(kRed);
    // The 4x4 red rect covers pixels 0 to 3 in each direction, so (3,3) is red and (4,4) keeps the
    // white clear.
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 4, 4, red.get());
    org_brondel_skia_DirectContext__1nFlushAndSubmit(context.get(), handle(surface.get()), kSyncCpu);

    const tramu_test::GlPixels pixels = glTexture.read();
    EXPECT_EQ(pixels.at(0, 0), kRed);
    EXPECT_EQ(pixels.at(3, 3), kRed);
    EXPECT_EQ(pixels.at(4, 4), kWhite);
}

}  // namespace
