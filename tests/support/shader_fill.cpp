/*
 * The constructor fills the whole host canvas once with a paint that carries the shader, so every
 * later read sees the finished fill.
 */
#include "support/shader_fill.h"

#include "tramu/canvas.h"
#include "tramu/paint.h"

namespace tramu_test {

ShaderFill::ShaderFill(int64_t shader, int width, int height, int64_t colorSpace)
    : fTarget(width, height, colorSpace) {
    Paint paint;
    org_brondel_skia_Paint__1nSetShader(paint.get(), shader);
    org_brondel_skia_Canvas__1nDrawPaint(fTarget.canvas(), paint.get());
}

}  // namespace tramu_test
