#include "graphics/PictureSerialProcs.h"

#include <tuple>

#include "include/codec/SkCodec.h"
#include "include/codec/SkPngDecoder.h"
#include "include/core/SkData.h"
#include "include/core/SkImage.h"
#include "include/encode/SkPngEncoder.h"

namespace tramu {

namespace {

SkSerialReturnType encodeAsPng(SkImage* image, void*) {
    // PNG bytes the image came from are kept as they are: no decode, no re-encode.
    if (sk_sp<const SkData> encoded = image->refEncodedData();
        encoded && SkPngDecoder::IsPng(encoded->data(), encoded->size())) {
        return encoded;
    }
    // Null for an image we cannot read back here (a GPU texture): Skia then does as it would.
    return SkPngEncoder::Encode(nullptr, image, {});
}

sk_sp<SkImage> decodePng(const void* data, size_t length, std::optional<SkAlphaType> alphaType, void*) {
    if (!SkPngDecoder::IsPng(data, length)) return nullptr;  // Skia's own default takes over
    // The bytes go away when this returns, so the image is decoded now rather than lazily.
    std::unique_ptr<SkCodec> codec = SkPngDecoder::Decode(SkData::MakeWithoutCopy(data, length), nullptr);
    if (!codec) return nullptr;
    SkImageInfo info = codec->getInfo();
    // PNG stores unpremultiplied colour; an image written without an explicit alpha type was premultiplied.
    if (info.alphaType() == kUnpremul_SkAlphaType) info = info.makeAlphaType(alphaType.value_or(kPremul_SkAlphaType));
    return std::get<0>(codec->getImage(info));
}

}  // namespace

SkSerialProcs pngImageSerialProcs() {
    SkSerialProcs procs;
    procs.fImageProc = encodeAsPng;
    return procs;
}

SkDeserialProcs pngImageDeserialProcs() {
    SkDeserialProcs procs;
    procs.fImageProc = decodePng;
    return procs;
}

}  // namespace tramu
