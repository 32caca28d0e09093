// Image: Skia's immutable images, made from pixels, bitmaps, pixmaps, encoded bytes or textures.

// The pixmap read takes no context from the host: Skia's context-free read, which reads a GPU
// image through the image's own context, is still in this Skia but declared only without this.
#undef SK_IMAGE_READ_PIXELS_DISABLE_LEGACY_API
#include "graphics/CompleteImageGenerator.h"
#include "graphics/decoders.h"
#include "include/codec/SkEncodedImageFormat.h"
#include "include/core/SkBitmap.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkData.h"
#include "include/core/SkImage.h"
#include "include/core/SkPixmap.h"
#include "include/core/SkShader.h"
#include "include/encode/SkJpegEncoder.h"
#include "include/encode/SkPngEncoder.h"
#include "include/encode/SkWebpEncoder.h"
#include "include/gpu/ganesh/GrBackendSurface.h"
#include "include/gpu/ganesh/GrDirectContext.h"
#include "include/gpu/ganesh/SkImageGanesh.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/pixels.h"
#include "tramu/image.h"

using namespace tramu;

static SkImage* imageOf(int64_t h) { return ptr<SkImage>(h); }

static SkImage::CachingHint toCachingHint(int32_t cache) {
    // kAllow lets Skia cache a lazily decoded or generated result for later reads.
    return toBool(cache) ? SkImage::kAllow_CachingHint : SkImage::kDisallow_CachingHint;
}

// Encoding runs without a GPU context, so texture-backed images are refused up front.
static sk_sp<SkData> encode(const SkImage& image, SkEncodedImageFormat format, int quality, int zlibLevel) {
    // A null result is what the host receives for any refused or failed encode.
    if (image.isTextureBacked()) return nullptr;
    switch (format) {
        case SkEncodedImageFormat::kJPEG: {
            SkJpegEncoder::Options options;
            // JPEG quality runs from 0 to 100.
            options.fQuality = quality;
            return SkJpegEncoder::Encode(nullptr, &image, options);
        }
        case SkEncodedImageFormat::kWEBP: {
            SkWebpEncoder::Options options;
            // WebP is always lossy here, with quality cast to the encoder's float 0..100 scale.
            options.fCompression = SkWebpEncoder::Compression::kLossy;
            options.fQuality = static_cast<float>(quality);
            return SkWebpEncoder::Encode(nullptr, &image, options);
        }
        case SkEncodedImageFormat::kPNG: {
            SkPngEncoder::Options options;
            // kAll lets the encoder try every PNG row filter, and zlibLevel 0..9 trades speed for
            // size.
            options.fFilterFlags = SkPngEncoder::FilterFlag::kAll;
            options.fZLibLevel = zlibLevel;
            return SkPngEncoder::Encode(nullptr, &image, options);
        }
        // Any other format has no encoder here and gives null.
        default: return nullptr;
    }
}

// --- Makers -----------------------------------------------------------------------------------

TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeRaster(int32_t width, int32_t height, int32_t colorType,
                                                        int32_t alphaType, int64_t colorSpace, const void* pixels,
                                                        int32_t rowBytes) {
    // RasterFromPixmapCopy copies the pixels, so the host buffer can be freed once this returns.
    const SkPixmap pixmap(toImageInfo(width, height, colorType, alphaType, colorSpace), pixels, toRowBytes(rowBytes));
    return release(SkImages::RasterFromPixmapCopy(pixmap));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeRasterData(int32_t width, int32_t height, int32_t colorType,
                                                            int32_t alphaType, int64_t colorSpace, int64_t data,
                                                            int32_t rowBytes) {
    const SkImageInfo info = toImageInfo(width, height, colorType, alphaType, colorSpace);
    // The image shares the SkData rather than copying it: sk_ref_sp adds the reference that the
    // image keeps.
    return release(SkImages::RasterFromData(info, sk_ref_sp(ptr<SkData>(data)), toRowBytes(rowBytes)));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromBitmap(int64_t bitmap) {
    // RasterFromBitmap shares an immutable bitmap's pixels and copies those of a mutable one.
    return release(SkImages::RasterFromBitmap(*ptr<SkBitmap>(bitmap)));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromPixmap(int64_t pixmap) {
    // With no release proc, the image points at the pixmap's memory without copying it, so that
    // memory must outlive the image.
    return release(SkImages::RasterFromPixmap(*ptr<SkPixmap>(pixmap), nullptr, nullptr));
}

// Decoded lazily through the same decoders, in the same order, as the Codec family; truncated or
// corrupt bytes fail to read and draw rather than giving a partly decoded image.
TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeFromEncoded(const void* bytes, int32_t length) {
    // The bytes are copied so the image can decode later, after the host buffer is gone; length is
    // cast to size_t, so it must not be negative.
    sk_sp<const SkData> encoded = SkData::MakeWithCopy(bytes, static_cast<size_t>(length));
    std::unique_ptr<SkCodec> codec = makeCodec(encoded);
    // A zero handle is returned when no decoder recognises the bytes.
    if (!codec) return 0;
    // The same encoded data goes to the generator, so asking the image for its encoded data
    // returns these bytes.
    return release(SkImages::DeferredFromGenerator(std::make_unique<CompleteImageGenerator>(std::move(codec), encoded)));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nAdoptTextureFrom(int64_t context, int64_t backendTexture,
                                                              int32_t surfaceOrigin, int32_t colorType) {
    // The image takes ownership of the texture, which must belong to the given context.
    return release(SkImages::AdoptTextureFrom(ptr<GrDirectContext>(context), *ptr<GrBackendTexture>(backendTexture),
                                              static_cast<GrSurfaceOrigin>(surfaceOrigin),
                                              static_cast<SkColorType>(colorType)));
}

// --- Queries and pixels -----------------------------------------------------------------------

TRAMU_API(void) org_brondel_skia_Image__1nGetImageInfo(int64_t image, int32_t* info, int64_t* colorSpace) {
    copyImageInfoToHost(imageOf(image)->imageInfo(), asImageInfoRecord(info), colorSpace);
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nPeekPixels(int64_t image) { return peekPixmap(*imageOf(image)); }

TRAMU_API(uint8_t) org_brondel_skia_Image__1nPeekPixelsToPixmap(int64_t image, int64_t pixmap) {
    // True only when the pixels are already in memory, so not for a texture or a lazy image that
    // has not been decoded yet.
    return fromBool(imageOf(image)->peekPixels(ptr<SkPixmap>(pixmap)));
}

TRAMU_API(uint8_t) org_brondel_skia_Image__1nReadPixelsBitmap(int64_t image, int64_t context, int64_t bitmap,
                                                              int32_t srcX, int32_t srcY, int32_t cache) {
    const SkBitmap& dst = *ptr<SkBitmap>(bitmap);
    // The context handle lets a GPU image be read, and the bitmap's info chooses the format the
    // pixels are converted to.
    return fromBool(imageOf(image)->readPixels(ptr<GrDirectContext>(context), dst.info(), dst.getPixels(),
                                               dst.rowBytes(), srcX, srcY, toCachingHint(cache)));
}

TRAMU_API(uint8_t) org_brondel_skia_Image__1nReadPixelsPixmap(int64_t image, int64_t pixmap, int32_t srcX,
                                                              int32_t srcY, int32_t cache) {
    return fromBool(imageOf(image)->readPixels(*ptr<SkPixmap>(pixmap), srcX, srcY, toCachingHint(cache)));
}

TRAMU_API(uint8_t) org_brondel_skia_Image__1nScalePixels(int64_t image, int64_t pixmap, int32_t samplingFirst,
                                                         int32_t samplingSecond, int32_t cache) {
    // Resamples the whole image to the pixmap's size with the given sampling.
    return fromBool(imageOf(image)->scalePixels(*ptr<SkPixmap>(pixmap), toSamplingOptions(samplingFirst, samplingSecond),
                                                toCachingHint(cache)));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nMakeShader(int64_t image, int32_t tileModeX, int32_t tileModeY,
                                                        int32_t samplingFirst, int32_t samplingSecond,
                                                        const float* localMatrix) {
    // The tile modes choose what lies outside the image on each axis; the temporary behind
    // localMatrix lives through the call.
    return release(imageOf(image)->makeShader(static_cast<SkTileMode>(tileModeX), static_cast<SkTileMode>(tileModeY),
                                              toSamplingOptions(samplingFirst, samplingSecond),
                                              toMatrix(localMatrix).get()));
}

TRAMU_API(int64_t) org_brondel_skia_Image__1nEncodeToData(int64_t image, int32_t format, int32_t quality,
                                                          int32_t zlibLevel) {
    // format is cast unchecked, so any value outside the three cases in encode produces nothing.
    return release(encode(*imageOf(image), static_cast<SkEncodedImageFormat>(format), quality, zlibLevel));
}
