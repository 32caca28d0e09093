#include "graphics/decoders.h"

#include "include/codec/SkBmpDecoder.h"
#include "include/codec/SkGifDecoder.h"
#include "include/codec/SkIcoDecoder.h"
#include "include/codec/SkJpegDecoder.h"
#include "include/codec/SkPngDecoder.h"
#include "include/codec/SkWbmpDecoder.h"
#include "include/codec/SkWebpDecoder.h"

namespace tramu {

// An explicit list rather than Skia's registry: the registry's contents and order depend on how
// Skia was built, and the host relies on this order.
static constexpr SkCodecs::Decoder kDecoders[] = {
        SkPngDecoder::Decoder(), SkJpegDecoder::Decoder(), SkWebpDecoder::Decoder(), SkGifDecoder::Decoder(),
        SkIcoDecoder::Decoder(), SkBmpDecoder::Decoder(),  SkWbmpDecoder::Decoder(),
};

std::unique_ptr<SkCodec> makeCodec(sk_sp<const SkData> data) {
    if (!data || data->isEmpty()) return nullptr;
    return SkCodec::MakeFromData(std::move(data), kDecoders);
}

}  // namespace tramu
