// Lazy decoding for images made from encoded bytes, where only a complete decode counts.
#pragma once

#include <memory>

#include "include/codec/SkCodec.h"
#include "include/core/SkData.h"
#include "include/core/SkImageGenerator.h"

namespace tramu {

// Skia's own codec generator hands back a partly filled image when the bytes are truncated or
// corrupt and calls it a success; a host that reads, draws or re-encodes such an image cannot
// tell. This generator decodes the same way (premultiplied unless opaque, turned upright by the
// encoded origin) but fails unless the codec decoded every pixel.
class CompleteImageGenerator final : public SkImageGenerator {
public:
    CompleteImageGenerator(std::unique_ptr<SkCodec> codec, sk_sp<const SkData> encoded);

protected:
    sk_sp<const SkData> onRefEncodedData() override { return fEncoded; }
    bool onGetPixels(const SkImageInfo& info, void* pixels, size_t rowBytes, const Options&) override;

private:
    bool decode(const SkPixmap& dst);

    std::unique_ptr<SkCodec> fCodec;
    sk_sp<const SkData> fEncoded;
};

}  // namespace tramu
