// SVG nodes: any element of a document, reference counted (shared release).
#include "interop/handles.h"
#include "modules/svg/include/SkSVGNode.h"
#include "tramu/svg.h"

using namespace tramu;

TRAMU_API(int32_t) org_brondel_skia_svg_SVGNode__1nGetTag(int64_t node) {
    return static_cast<int32_t>(ptr<SkSVGNode>(node)->tag());
}
