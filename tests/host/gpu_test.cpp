// GPU drawing as a host's window layer does it: a direct context over the GLES context current on
// the thread (Mesa's software renderer here), surfaces over the host's framebuffers or over
// Skia's own render targets, flushes and submits, then the pixels read back with GL.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "support/child.h"
#include "support/drawing.h"
#include "support/egl_context.h"
#include "support/gpu_surface.h"
#include "support/owned.h"
#include "tramu/backendrendertarget.h"
#include "tramu/backendtexture.h"
#include "tramu/canvas.h"
#include "tramu/directcontext.h"
#include "tramu/paint.h"
#include "tramu/pixmap.h"
#include "tramu/rendertargets_qorv.h"
#include "tramu/shader.h"
#include "tramu/surface.h"

namespace {

using tramu_test::FramebufferSurface;
using tramu_test::kBottomLeftOrigin;
using tramu_test::kTopLeftOrigin;
using tramu_test::Owned;
using tramu_test::Paint;
using tramu_test::Ref;

// Colours as 0xAARRGGBB; pixel reads are compared with them directly, and the clears pass them
// cast to int32.
constexpr int32_t kRGBA8888 = 4, kPremul = 2;
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
// Values of the submit's sync argument: with 1 the submit waits on the CPU until the GPU has
// finished, so a GL read straight after sees the work. The flush test's second submit passes 0 and
// still expects the drawn pixels.
constexpr int32_t kSyncCpu = 1, kNoSync = 0;
constexpr int32_t kRenderTargetState = 1 << 0;  // GrGLBackendState: the bound framebuffer

// White with a red top-left quadrant.
void drawQuadrant(int64_t canvas, int width, int height) {
    org_brondel_skia_Canvas__1nClear(canvas, static_cast<int32_t>(kWhite));
    Paint red(kRed);
    // The halves are floats, so an odd size would leave a half-pixel edge. For 16 x 8 the
    // rectangle spans x 0 to 8 and y 0 to 4, which covers pixels (0,0) through (7,3).
    org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, width / 2.0f, height / 2.0f, red.get());
}

class Gpu : public tramu_test::GpuTest {};

TEST_F(Gpu, SurfaceOverTheHostsFramebufferDrawsIntoIt) {
    struct Case {
        const char* name;
        tramu_test::RenderTargetMaker maker;
        int32_t origin;
    };
    const Case cases[] = {
            {"BackendRenderTarget, top-left", org_brondel_skia_BackendRenderTarget__1nMakeGL, kTopLeftOrigin},
            {"BackendRenderTarget, bottom-left", org_brondel_skia_BackendRenderTarget__1nMakeGL, kBottomLeftOrigin},
            {"RenderTargetsQorv, top-left", org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative,
             kTopLeftOrigin},
            {"RenderTargetsQorv, bottom-left", org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative,
             kBottomLeftOrigin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramebufferSurface target(ctx(), 16, 8, c.origin, c.maker);
        ASSERT_TRUE(target.surface());
        EXPECT_EQ(org_brondel_skia_Surface__1nGetRecordingContext(target.surface()), ctx());
        drawQuadrant(target.canvas(), 16, 8);
        // Without this flush and synchronous submit, the reads below could see the framebuffer
        // before Skia's drawing reaches it.
        org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), target.surface(), kSyncCpu);

        // pixel() gives the same answers in both origins, so it reads in Skia's top-down
        // coordinates. (7,3) is the last red pixel, and (8,3) and (7,4) lie one step past the
        // right and bottom edges.
        EXPECT_EQ(target.pixel(0, 0), kRed);
        EXPECT_EQ(target.pixel(7, 3), kRed);
        EXPECT_EQ(target.pixel(8, 3), kWhite);
        EXPECT_EQ(target.pixel(7, 4), kWhite);
        EXPECT_EQ(target.pixel(15, 7), kWhite);
        // The origin decides which GL row holds the red half.
        const int redRow = c.origin == kTopLeftOrigin ? 0 : 7;
        // read().at() sees the rows as GL stores them, without the flip pixel() makes. Top-left
        // origin leaves Skia's row 0 in GL row 0; bottom-left puts it in the last row, which is 7
        // at a height of 8.
        EXPECT_EQ(target.framebuffer().read().at(0, redRow), kRed);
    }
}

TEST_F(Gpu, FlushRecordsTheSurfacesWorkAndSubmitSendsIt) {
    FramebufferSurface target(ctx(), 8, 8);
    ASSERT_TRUE(target.surface());
    drawQuadrant(target.canvas(), 8, 8);
    org_brondel_skia_DirectContext__1nFlush(ctx(), target.surface());
    EXPECT_EQ(org_brondel_skia_DirectContext__1nSubmit(ctx(), kSyncCpu), 1);
    EXPECT_EQ(target.pixel(1, 1), kRed);
    EXPECT_EQ(target.pixel(6, 6), kWhite);

    Paint blue(kBlue);
    // Covers x and y 4 to 8 only, so (6,6) turns blue while the red at (1,1) from the first submit
    // must remain.
    org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 4, 4, 8, 8, blue.get());
    EXPECT_EQ(org_brondel_skia_DirectContext__1nFlushDefault(ctx()), 1);  // every surface of the context
    EXPECT_EQ(org_brondel_skia_DirectContext__1nSubmit(ctx(), kNoSync), 1);
    EXPECT_EQ(target.pixel(6, 6), kBlue);
    EXPECT_EQ(target.pixel(1, 1), kRed);
}

TEST_F(Gpu, FlushingARasterSurfaceDoesNothing) {
    Ref raster(org_brondel_skia_Surface__1nMakeRasterN32Premul(4, 4));
    // A raster surface has no GPU work: both flushes must simply return, and a submit afterwards
    // still reports 1.
    org_brondel_skia_DirectContext__1nFlush(ctx(), raster.get());
    org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), raster.get(), kSyncCpu);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nSubmit(ctx(), kSyncCpu), 1);
}

TEST_F(Gpu, RenderTargetSurfaceIsSkiasOwnTexture) {
    // Budgeted and with no properties array, this surface gets a texture Skia allocates itself
    // rather than one of the host's framebuffers.
    Ref offscreen(org_brondel_skia_Surface__1nMakeRenderTarget(ctx(), /*budgeted=*/1, 8, 8, kRGBA8888, kPremul, 0,
                                                               /*sampleCount=*/0, kTopLeftOrigin, nullptr,
                                                               /*mips=*/0));
    ASSERT_TRUE(offscreen);
    EXPECT_EQ(org_brondel_skia_Surface__1nGetRecordingContext(offscreen.get()), ctx());
    drawQuadrant(org_brondel_skia_Surface__1nGetCanvas(offscreen.get()), 8, 8);

    // Shown by drawing it 1:1 into a framebuffer the test can read.
    FramebufferSurface window(ctx(), 8, 8);
    // The offscreen is never flushed on its own, so for (0,0) to read red, the window's flush and
    // submit must carry the offscreen's drawing along.
    org_brondel_skia_Surface__1nDraw(offscreen.get(), window.canvas(), 0, 0, 0, 0, 0);
    org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), window.surface(), kSyncCpu);
    EXPECT_EQ(window.pixel(0, 0), kRed);
    EXPECT_EQ(window.pixel(3, 3), kRed);
    EXPECT_EQ(window.pixel(4, 4), kWhite);
}

// On GPU surfaces the always-dither flag dithers a gradient the paint does not ask to dither: the
// flags reach the surface. (Raster surfaces take the flags too, but nothing there shows them.)
TEST_F(Gpu, SurfacePropertiesFlagsReachTheSurface) {
    // Bit 2 of the flags word, passed as the first entry of the properties array that the
    // render-target maker takes.
    constexpr int32_t kAlwaysDither = 1 << 2;
    // Two RGBA float stops, 0.2 and 0.25 grey. Over 64 pixels that spans 8-bit levels of about 51
    // to 64, some 13 steps, so undithered bands are several pixels wide and dithering visibly
    // changes them.
    const float darkGreys[8] = {0.2f, 0.2f, 0.2f, 1, 0.25f, 0.25f, 0.25f, 1};
    Ref gradient(org_brondel_skia_Shader__1nMakeLinearGradient(0, 0, 64, 0, darkGreys, 0, nullptr, 2, 0, 0, 0, 0,
                                                               nullptr));
    Paint paint;
    org_brondel_skia_Paint__1nSetShader(paint.get(), gradient.get());
    // Each call makes a fresh 64 x 4 render target with the given properties, fills it with the
    // gradient paint, and reads it back into host memory.
    auto drawn = [&](const int32_t* props) {
        Ref surface(org_brondel_skia_Surface__1nMakeRenderTarget(ctx(), 1, 64, 4, kRGBA8888, kPremul, 0, 0,
                                                                 kTopLeftOrigin, props, 0));
        org_brondel_skia_Canvas__1nDrawPaint(org_brondel_skia_Surface__1nGetCanvas(surface.get()), paint.get());
        std::vector<uint32_t> pixels(64 * 4);
        Owned pixmap(org_brondel_skia_Pixmap__1nMake(64, 4, kRGBA8888, kPremul, 0, pixels.data(), 64 * 4),
                     org_brondel_skia_Pixmap__1nGetFinalizer());
        EXPECT_EQ(org_brondel_skia_Surface__1nReadPixelsToPixmap(surface.get(), pixmap.get(), 0, 0), 1);
        return pixels;
    };
    const int32_t none[2] = {0, 0}, dither[2] = {kAlwaysDither, 0};
    // An all-zero properties array must behave like passing none, and drawing with null props
    // twice must give equal pixels for these comparisons to mean anything.
    EXPECT_EQ(drawn(none), drawn(nullptr));
    EXPECT_NE(drawn(dither), drawn(nullptr));
}

TEST_F(Gpu, ResourceCacheLimitCrossesAsSixtyFourBits) {
    EXPECT_GT(org_brondel_skia_DirectContext__1nGetResourceCacheLimit(ctx()), 0);
    // (5 << 30) + 3 is 5368709123, beyond 32 bits, and 0x7FFFFFFF is the largest int32. A value
    // cut to 32 bits on the way in or out would read back different.
    for (int64_t bytes : {int64_t{0}, int64_t{1} << 20, int64_t{0x7FFFFFFF}, (int64_t{5} << 30) + 3}) {
        org_brondel_skia_DirectContext__1nSetResourceCacheLimit(ctx(), bytes);
        EXPECT_EQ(org_brondel_skia_DirectContext__1nGetResourceCacheLimit(ctx()), bytes);
    }
}

// The host binds a framebuffer of its own behind Skia's back: until told, Skia believes its own
// is still bound. After the reset Skia binds its framebuffer again before drawing.
TEST_F(Gpu, ResetMakesSkiaSetTheHostsChangesAgain) {
    // Runs once with only the render-target bit and once with every bit of the mask set; both must
    // make Skia bind its framebuffer again.
    for (int32_t bits : {kRenderTargetState, -1}) {
        SCOPED_TRACE(bits);
        FramebufferSurface skias(ctx(), 8, 8);
        FramebufferSurface hosts(ctx(), 8, 8);
        org_brondel_skia_Canvas__1nClear(hosts.canvas(), static_cast<int32_t>(kWhite));
        org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), hosts.surface(), kSyncCpu);
        // Skia's surface is flushed last, so the framebuffer Skia believes bound is its own when
        // the host rebinds behind it.
        org_brondel_skia_Canvas__1nClear(skias.canvas(), static_cast<int32_t>(kWhite));
        org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), skias.surface(), kSyncCpu);

        // A raw GL call outside Skia; the reset on the next line is the only notice Skia gets of
        // it.
        glBindFramebuffer(GL_FRAMEBUFFER, hosts.framebuffer().id());
        org_brondel_skia_DirectContext__1nReset(ctx(), bits);
        Paint blue(kBlue);
        org_brondel_skia_Canvas__1nDrawRect(skias.canvas(), 0, 0, 8, 8, blue.get());
        org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), skias.surface(), kSyncCpu);

        EXPECT_EQ(skias.pixel(2, 2), kBlue);
        EXPECT_EQ(hosts.pixel(2, 2), kWhite);
    }
}

TEST_F(Gpu, AbandonedContextDoesNoMoreWork) {
    FramebufferSurface target(ctx(), 8, 8);
    ASSERT_TRUE(target.surface());
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
    // Before the abandon, both calls report 1 and the clear reaches the framebuffer, which sets
    // the baseline for the checks below.
    EXPECT_EQ(org_brondel_skia_DirectContext__1nFlushDefault(ctx()), 1);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nSubmit(ctx(), kSyncCpu), 1);
    EXPECT_EQ(target.pixel(1, 1), kWhite);

    org_brondel_skia_DirectContext__1nAbandon(ctx());
    // Drawing and flushing on the abandoned context must return quietly and change nothing on the
    // GPU: (1,1) stays white though the quadrant would paint it red.
    drawQuadrant(target.canvas(), 8, 8);
    org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), target.surface(), kSyncCpu);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nFlushDefault(ctx()), 0);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nSubmit(ctx(), kSyncCpu), 0);
    EXPECT_EQ(target.pixel(1, 1), kWhite);
    EXPECT_EQ(org_brondel_skia_Surface__1nMakeRenderTarget(ctx(), 1, 8, 8, kRGBA8888, kPremul, 0, 0, kTopLeftOrigin,
                                                           nullptr, 0),
              0);
}

TEST_F(Gpu, NoCurrentContextGivesNoDirectContext) {
    // With no context current on the thread, both context makers give 0 rather than a context.
    egl.releaseCurrent();
    EXPECT_EQ(org_brondel_skia_DirectContext__1nMakeGL(), 0);
    EXPECT_EQ(org_brondel_tramu_RenderTargetsQorv_makeGLContextNative(), 0);
    // Once the context is current again the maker succeeds, so the failure above depended on the
    // current context alone.
    ASSERT_TRUE(egl.makeCurrent());
    Ref again(org_brondel_tramu_RenderTargetsQorv_makeGLContextNative());
    EXPECT_TRUE(again);
}

// Before the host has ever touched EGL on this thread.
TEST(DirectContext, NoDisplayGivesNoDirectContext) {
    // A plain TEST with no GpuTest fixture, so nothing here has set up EGL; both makers must give
    // 0.
    EXPECT_EQ(org_brondel_skia_DirectContext__1nMakeGL(), 0);
    EXPECT_EQ(org_brondel_tramu_RenderTargetsQorv_makeGLContextNative(), 0);
}

TEST(GpuPlatform, MetalAndDirect3DEntryPointsGiveNothing) {
    int dummy = 0;
    // A real address used only as a non-null handle; the check at the end confirms that nothing
    // wrote through it.
    const int64_t object = reinterpret_cast<intptr_t>(&dummy);  // never touched
    EXPECT_EQ(BackendRenderTarget_nMakeMetal(8, 8, object), 0);
    EXPECT_EQ(BackendRenderTarget_MakeDirect3D(8, 8, object, 28, 1, 1), 0);
    // A non-null handle and a zero handle both give 0, here and for the Direct3D context maker
    // below.
    EXPECT_EQ(BackendRenderTarget_MakeDirect3D(8, 8, 0, 28, 1, 1), 0);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nMakeMetal(object, object), 0);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nMakeDirect3D(object, object, object), 0);
    EXPECT_EQ(org_brondel_skia_DirectContext__1nMakeDirect3D(0, 0, 0), 0);
    EXPECT_EQ(org_brondel_tramu_RenderTargetsQorv_makeMetalRenderTargetNative(8, 8, object), 0);
    EXPECT_EQ(dummy, 0);
}

TEST(GpuPlatform, MetalContextMakerAbortsWithItsLine) {
    // Runs in a child process so the abort ends the child, not the test binary. The outcome holds
    // the terminating signal and everything the child printed, compared whole with its trailing
    // newline.
    const tramu_test::ChildOutcome outcome =
            tramu_test::runInChild([] { org_brondel_tramu_RenderTargetsQorv_makeMetalContextNative(0, 0); });
    EXPECT_TRUE(outcome.signaled);
    EXPECT_EQ(outcome.signal, SIGABRT);
    EXPECT_EQ(outcome.out, "TODO: implement org_brondel_tramu_RenderTargetsQorv_makeMetalContextNative\n");
}

TEST(BackendDescriptions, FinalisersIgnoreZeroAndAreStable) {
    for (auto getFinalizer : {org_brondel_skia_BackendRenderTarget__1nGetFinalizer,
                              org_brondel_skia_BackendTexture__1nGetFinalizer}) {
        // The finaliser address must be the same on every call, and invoking it on a 0 handle must
        // do nothing.
        EXPECT_EQ(getFinalizer(), getFinalizer());
        org_brondel_skia_impl_Managed__invokeFinalizer(getFinalizer(), 0);
    }
    org_brondel_skia_BackendTexture__1nGLTextureParametersModified(0);
}

// Descriptions need no context: they only name the host's GL objects.
TEST(BackendDescriptions, MadeWithoutAContextAndFreedWithTheirFinaliser) {
    // These are made with no fixture and so with no GL context; they only record the GL object
    // names and formats they are given.
    Owned target(org_brondel_skia_BackendRenderTarget__1nMakeGL(8, 8, 0, 8, 3, tramu_test::kGlRgba8),
                 org_brondel_skia_BackendRenderTarget__1nGetFinalizer());
    // The RenderTargetsQorv maker's result is freed with BackendRenderTarget's finaliser, so it is
    // the same kind of description.
    Owned qorv(org_brondel_tramu_RenderTargetsQorv_makeGLRenderTargetNative(8, 8, 4, 0, 3, tramu_test::kGlRgba8),
               org_brondel_skia_BackendRenderTarget__1nGetFinalizer());
    Owned texture(org_brondel_skia_BackendTexture__1nMakeGL(8, 8, 1, 5, tramu_test::kGlTexture2D,
                                                            tramu_test::kGlRgba8),
                  org_brondel_skia_BackendTexture__1nGetFinalizer());
    EXPECT_TRUE(target);
    EXPECT_TRUE(qorv);
    EXPECT_TRUE(texture);
    org_brondel_skia_BackendTexture__1nGLTextureParametersModified(texture.get());
}

}  // namespace
