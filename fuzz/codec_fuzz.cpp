// A host that opens image files from outside: as a lazily decoded image, and through a codec
// whose frames it reads in order into a bitmap it allocates; then it encodes both again.
#include <vector>

#include "fuzz.h"
#include "tramu/bitmap.h"
#include "tramu/codec.h"
#include "tramu/colorspace.h"
#include "tramu/image.h"

using namespace tramu_fuzz;

namespace {

using Codec = OwnedBy<org_brondel_skia_Codec__1nGetFinalizer>;
using Bitmap = OwnedBy<org_brondel_skia_Bitmap__1nGetFinalizer>;
using ColorSpace = OwnedBy<org_brondel_skia_ColorSpace__1nGetFinalizer>;

// Larger images are skipped: a bigger decode explores nothing new and only slows the run.
constexpr int64_t kMaxPixels = 4 << 20;
constexpr int64_t kMaxDecodedPixels = 16 << 20;  // over all frames of one input
constexpr int64_t kMaxEncodedPixels = 256 * 256;

constexpr int32_t kJpeg = 3, kPng = 4, kWebp = 6;

// An image's or a codec's description as the host reads it: width, height, colour and alpha
// types, and a colour space that comes with a reference.
struct Description {
    int32_t info[4];
    ColorSpace colorSpace;
    int64_t pixels() const { return int64_t{info[0]} * info[1]; }
};

Description describe(void (*getImageInfo)(int64_t, int32_t*, int64_t*), int64_t object) {
    Description description;
    int64_t colorSpace = 0;
    getImageInfo(object, description.info, &colorSpace);
    description.colorSpace = ColorSpace(colorSpace);
    return description;
}

void encodeAll(int64_t image) {
    if (describe(org_brondel_skia_Image__1nGetImageInfo, image).pixels() > kMaxEncodedPixels) return;
    for (const int32_t format : {kJpeg, kPng, kWebp}) {
        Data encoded(org_brondel_skia_Image__1nEncodeToData(image, format, 80, 6));
    }
}

void readFrames(int64_t codec) {
    const Description d = describe(org_brondel_skia_Codec__1nGetImageInfo, codec);
    if (d.pixels() > kMaxPixels) return;
    Bitmap bitmap(org_brondel_skia_Bitmap__1nMake());
    const auto& [width, height, colorType, alphaType] = d.info;
    const bool allocated = org_brondel_skia_Bitmap__1nAllocPixelsFlags(bitmap, width, height, colorType, alphaType,
                                                                        d.colorSpace, 0);
    if (!allocated) return;

    // Each frame is read over the one before when that one decoded, as a player would.
    const int32_t frames = org_brondel_skia_Codec__1nGetFrameCount(codec);
    int32_t held = -1;
    for (int32_t frame = 0; frame < frames && (frame + 1) * d.pixels() <= kMaxDecodedPixels; ++frame) {
        int32_t frameInfo[11];
        org_brondel_skia_Codec__1nGetFrameInfo(codec, frame, frameInfo);
        const int32_t result = org_brondel_skia_Codec__1nReadPixels(codec, bitmap, frame, held);
        held = result == 0 ? frame : -1;
    }
    org_brondel_skia_Codec__1nGetRepetitionCount(codec);
    if (held >= 0) encodeAll(Shared(org_brondel_skia_Image__1nMakeFromBitmap(bitmap)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (Shared image{org_brondel_skia_Image__1nMakeFromEncoded(data, static_cast<int32_t>(size))}) encodeAll(image);

    Data bytes = dataOf(data, size);
    Codec codec(org_brondel_skia_Codec__1nMakeFromData(bytes));
    if (!codec) return 0;
    org_brondel_skia_Codec__1nGetEncodedOrigin(codec);
    org_brondel_skia_Codec__1nGetEncodedImageFormat(codec);
    const int64_t frames = org_brondel_skia_Codec__1nGetFramesInfo(codec);
    std::vector<int32_t> infos(11 * static_cast<size_t>(org_brondel_skia_Codec__1nFramesInfo_GetSize(frames)));
    org_brondel_skia_Codec__1nFramesInfo_GetInfos(frames, infos.data());
    org_brondel_skia_Codec__1nFramesInfo_Delete(frames);
    readFrames(codec);
    return 0;
}
