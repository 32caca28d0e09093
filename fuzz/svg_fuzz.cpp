// A host that shows SVG documents from outside: sizes the container, renders each onto a small
// raster canvas and reads the root element's geometry. The last bytes of an input size the
// container and the viewport; the rest is the document.
#include "fuzz.h"
#include "tramu/svg.h"

using namespace tramu_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const float width = smallFloat(in, 256), height = smallFloat(in, 256);
    const float dpi = in.ConsumeFloatingPointInRange<float>(0, 300);
    const std::vector<uint8_t> document = in.ConsumeRemainingBytes<uint8_t>();
    Data bytes = dataOf(document.data(), document.size());
    Shared dom(org_brondel_skia_svg_SVGDOM__1nMakeFromData(bytes));
    if (!dom) return 0;
    org_brondel_skia_svg_SVGDOM__1nSetContainerSize(dom, width, height);
    Shared surface = smallSurface();
    org_brondel_skia_svg_SVGDOM__1nRender(dom, org_brondel_skia_Surface__1nGetCanvas(surface));

    Shared root(org_brondel_skia_svg_SVGDOM__1nGetRoot(dom));
    if (!root) return 0;
    int32_t length[2];
    float out[4];
    org_brondel_skia_svg_SVGSVG__1nGetTag(root);
    org_brondel_skia_svg_SVGSVG__1nGetX(root, length);
    org_brondel_skia_svg_SVGSVG__1nGetY(root, length);
    org_brondel_skia_svg_SVGSVG__1nGetWidth(root, length);
    org_brondel_skia_svg_SVGSVG__1nGetHeight(root, length);
    org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(root, length);
    org_brondel_skia_svg_SVGSVG__1nGetViewBox(root, out);
    org_brondel_skia_svg_SVGSVG__1nGetIntrinsicSize(root, width, height, dpi, out);
    return 0;
}
