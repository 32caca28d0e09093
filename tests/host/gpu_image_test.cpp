// Images over GL textures that a host hands to Skia: the image takes the texture over and deletes
// it with itself, draws it on GPU surfaces in either origin, and is never encoded (encoding has no
// GPU context to read the pixels back).
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/drawing.h"
#include "support/egl_context.h"
#include "support/gpu_surface.h"
#include "support/owned.h"
#include "support/pixel_objects.h"
#include "tramu/backendtexture.h"
#include "tramu/canvas.h"
#include "tramu/directcontext.h"
#include "tramu/image.h"
#include "tramu/surface.h"

namespace {

using tramu_test::FramebufferSurface;
using tramu_test::GlTexture;
using tramu_test::kBottomLeftOrigin;
using tramu_test::kTopLeftOrigin;
using tramu_test::Owned;
using tramu_test::Ref;

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
constexpr int32_t kSyncCpu = 1;

class GpuImage : public tramu_test::GpuTest {
protected:
    // An image that adopts the texture. Its description is freed at once: the image does not need it.
    Ref adopt(const GlTexture& texture, int width, int height, int32_t origin) const {
        const Owned description(org_brondel_skia_BackendTexture__1nMakeGL(width, height, 0,
                                                                          static_cast<int32_t>(texture.id()),
                                                                          tramu_test::kGlTexture2D,
                                                                          tramu_test::kGlRgba8),
                                org_brondel_skia_BackendTexture__1nGetFinalizer());
        return Ref(org_brondel_skia_Image__1nAdoptTextureFrom(ctx(), description.get(), origin,
                                                              tramu_test::kRGBA8888));
    }

    // The image drawn 1:1 on a GPU surface over a framebuffer of the same size.
    uint32_t shown(int64_t image, int x, int y, int width = 1, int height = 1) const {
        FramebufferSurface window(ctx(), width, height);
        org_brondel_skia_Canvas__1nClear(window.canvas(), static_cast<int32_t>(kWhite));
        org_brondel_skia_Canvas__1nDrawImageRect(window.canvas(), image, 0, 0, width, height, 0, 0, width, height, 0,
                                                 0, 0, 0);
        org_brondel_skia_DirectContext__1nFlushAndSubmit(ctx(), window.surface(), kSyncCpu);
        return window.pixel(x, y);
    }
};

TEST_F(GpuImage, AdoptedTextureIsDrawnInItsOrigin) {
    struct Case {
        const char* name;
        int32_t origin;
        uint32_t topLeft, bottomRight;
    };
    // The texture's first row in memory is red, green; its second blue, white.
    for (const Case& c : {Case{"top-left", kTopLeftOrigin, kRed, kWhite},
                          Case{"bottom-left", kBottomLeftOrigin, kBlue, kGreen}}) {
        SCOPED_TRACE(c.name);
        GlTexture texture(2, 2, {kRed, kGreen, kBlue, kWhite});
        Ref image = adopt(texture, 2, 2, c.origin);
        ASSERT_TRUE(image);
        texture.release();
        EXPECT_EQ(tramu_test::describe(org_brondel_skia_Image__1nGetImageInfo, image.get()),
                  (std::vector<int32_t>{2, 2, tramu_test::kRGBA8888, tramu_test::kPremul}));
        EXPECT_EQ(shown(image.get(), 0, 0, 2, 2), c.topLeft);
        EXPECT_EQ(shown(image.get(), 1, 1, 2, 2), c.bottomRight);
    }
}

TEST_F(GpuImage, ImageDeletesTheTextureItAdopted) {
    GlTexture texture(1, 1, {kRed});
    Ref image = adopt(texture, 1, 1, kTopLeftOrigin);
    ASSERT_TRUE(image);
    const uint32_t id = texture.release();
    EXPECT_EQ(shown(image.get(), 0, 0), kRed);
    EXPECT_EQ(glIsTexture(id), GL_TRUE);
    image.reset();
    EXPECT_EQ(glIsTexture(id), GL_FALSE);
}

// Encoding has no GPU context to read pixels back with: a texture-backed image gives no bytes in
// any format, where the same pixels in a raster image encode.
TEST_F(GpuImage, TextureBackedImagesEncodeToNull) {
    GlTexture texture(1, 1, {kRed});
    Ref adopted = adopt(texture, 1, 1, kTopLeftOrigin);
    ASSERT_TRUE(adopted);
    texture.release();
    Ref offscreen(org_brondel_skia_Surface__1nMakeRenderTarget(ctx(), 1, 1, 1, tramu_test::kRGBA8888,
                                                               tramu_test::kPremul, 0, 0, kTopLeftOrigin, nullptr, 0));
    ASSERT_TRUE(offscreen);
    org_brondel_skia_Canvas__1nClear(org_brondel_skia_Surface__1nGetCanvas(offscreen.get()),
                                     static_cast<int32_t>(kRed));
    Ref snapshot(org_brondel_skia_Surface__1nMakeImageSnapshot(offscreen.get()));
    ASSERT_TRUE(snapshot);
    Ref raster = tramu_test::makeRasterImage(1, 1, {kRed});

    for (int32_t format : {tramu_test::kPNG, tramu_test::kJPEG, tramu_test::kWEBP}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(org_brondel_skia_Image__1nEncodeToData(adopted.get(), format, 100, 6), 0);
        EXPECT_EQ(org_brondel_skia_Image__1nEncodeToData(snapshot.get(), format, 100, 6), 0);
        EXPECT_NE(tramu_test::encodeImage(raster.get(), format, 100, 6), "");
    }
}

// The pixmap read names no context and reads through the image's own; the bitmap read uses the
// context the host gives, and without one reads no GPU pixels.
TEST_F(GpuImage, PixmapReadsUseTheImagesOwnContext) {
    GlTexture texture(2, 1, {kRed, kBlue});
    Ref adopted = adopt(texture, 2, 1, kTopLeftOrigin);
    ASSERT_TRUE(adopted);
    texture.release();
    EXPECT_EQ(tramu_test::readImage(adopted.get()), (std::vector<uint32_t>{kRed, kBlue}));

    tramu_test::Bitmap bitmap = tramu_test::makeBitmap(1, 1, tramu_test::kRGBA8888, tramu_test::kPremul, 0);
    EXPECT_EQ(org_brondel_skia_Image__1nReadPixelsBitmap(adopted.get(), 0, bitmap.get(), 1, 0, 1), 0) << "no context";
    ASSERT_EQ(org_brondel_skia_Image__1nReadPixelsBitmap(adopted.get(), ctx(), bitmap.get(), 1, 0, 1), 1);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Bitmap__1nGetColor(bitmap.get(), 0, 0)), kBlue);
}

// Skia keeps what it last set on a texture and sets only what differs; the host's own change
// (here the red channel's swizzle) stays in force until the host says it made one.
TEST_F(GpuImage, ParametersModifiedMakesSkiaSetTheTextureParametersAgain) {
    GlTexture texture(1, 1, {kRed});
    const Owned description(org_brondel_skia_BackendTexture__1nMakeGL(1, 1, 0, static_cast<int32_t>(texture.id()),
                                                                      tramu_test::kGlTexture2D, tramu_test::kGlRgba8),
                            org_brondel_skia_BackendTexture__1nGetFinalizer());
    Ref image(org_brondel_skia_Image__1nAdoptTextureFrom(ctx(), description.get(), kTopLeftOrigin,
                                                         tramu_test::kRGBA8888));
    ASSERT_TRUE(image);
    EXPECT_EQ(shown(image.get(), 0, 0), kRed);
    texture.setParameter(tramu_test::kGlTextureSwizzleR, tramu_test::kGlZero);
    EXPECT_EQ(shown(image.get(), 0, 0), 0xFF000000u) << "Skia still believes the swizzle is its own";
    org_brondel_skia_BackendTexture__1nGLTextureParametersModified(description.get());
    EXPECT_EQ(shown(image.get(), 0, 0), kRed);
    texture.release();
}

}  // namespace
