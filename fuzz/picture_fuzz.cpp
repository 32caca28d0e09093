// A host that loads pictures serialised elsewhere: replays each onto a small raster canvas and
// serialises it again.
#include "fuzz.h"
#include "tramu/picture.h"

using namespace tramu_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Data bytes = dataOf(data, size);
    Shared picture(org_brondel_skia_Picture__1nMakeFromData(bytes));
    if (!picture) return 0;
    float cull[4];
    org_brondel_skia_Picture__1nGetCullRect(picture, cull);
    org_brondel_skia_Picture__1nGetApproximateOpCount(picture);
    org_brondel_skia_Picture__1nGetApproximateBytesUsed(picture);

    Shared surface = smallSurface();
    org_brondel_skia_Picture__1nPlayback(picture, org_brondel_skia_Surface__1nGetCanvas(surface), 0);
    Data again(org_brondel_skia_Picture__1nSerializeToData(picture));
    return 0;
}
