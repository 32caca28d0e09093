// Laying a paragraph out to a width, kept clear of what m154 cannot lay out.
#pragma once

#include "modules/skparagraph/include/Paragraph.h"

namespace tramu::paragraph {

// Paragraph::layout, except that a justified paragraph whose last line keeps nothing of its
// text but the ellipsis is laid out at its start alignment: m154 may never return from
// justifying such a line, or crash.
void layOut(skia::textlayout::Paragraph& paragraph, float width);

}  // namespace tramu::paragraph
