/*
 * Wraps a codec as a lazy image generator that reports the upright, premultiplied shape Skia
 * expects and decodes only when pixels are asked for. The constructor derives that shape from the
 * codec's info and encoded origin before the codec is moved into the object. onGetPixels decodes
 * straight into the destination when the origin is top-left. Otherwise it decodes into a temporary
 * buffer of the stored shape, which SkPixmapUtils::Orient then turns into place. decode counts a
 * request as done only when the codec returns kSuccess.
 */
#include "graphics/CompleteImageGenerator.h"

#include <vector>

#include "include/codec/SkEncodedOrigin.h"
#include "include/codec/SkPixmapUtils.h"
#include "include/core/SkPixmap.h"

namespace tramu {

// The description Skia's deferred images take: upright, and premultiplied where there is alpha.
static SkImageInfo uprightInfo(const SkCodec& codec) {
    SkImageInfo info = codec.getInfo();
    if (info.alphaType() == kUnpremul_SkAlphaType) info = info.makeAlphaType(kPremul_SkAlphaType);
    return SkEncodedOriginSwapsWidthHeight(codec.getOrigin()) ? SkPixmapUtils::SwapWidthHeight(info) : info;
}

CompleteImageGenerator::CompleteImageGenerator(std::unique_ptr<SkCodec> codec, sk_sp<const SkData> encoded)
        : SkImageGenerator(uprightInfo(*codec)), fCodec(std::move(codec)), fEncoded(std::move(encoded)) {}

bool CompleteImageGenerator::decode(const SkPixmap& dst) { return fCodec->getPixels(dst) == SkCodec::kSuccess; }

bool CompleteImageGenerator::onGetPixels(const SkImageInfo& info, void* pixels, size_t rowBytes, const Options&) {
    const SkPixmap dst(info, pixels, rowBytes);
    const SkEncodedOrigin origin = fCodec->getOrigin();
    if (origin == kTopLeft_SkEncodedOrigin) return this->decode(dst);

    // Decode as stored, then turn the pixels upright into the destination.
    const SkImageInfo stored = SkEncodedOriginSwapsWidthHeight(origin) ? SkPixmapUtils::SwapWidthHeight(info) : info;
    // Example: a 100x200 destination under a 90-degree origin is first decoded into a 200x100
    // buffer sized by computeMinByteSize.
    std::vector<char> storage(stored.computeMinByteSize());
    const SkPixmap src(stored, storage.data(), stored.minRowBytes());
    return this->decode(src) && SkPixmapUtils::Orient(dst, src, origin);
}

}  // namespace tramu
