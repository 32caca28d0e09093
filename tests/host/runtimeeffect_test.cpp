// Runtime effects: compiling, results, shaders and blenders made from effects, and the shader
// builder's uniforms and children, proved by rendering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/pixel_objects.h"
#include "support/pixels.h"
#include "support/shader_fill.h"
#include "tramu/blender.h"
#include "tramu/canvas.h"
#include "tramu/colorfilter.h"
#include "tramu/imagefilter.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/runtimeeffect.h"
#include "tramu/runtimeshaderbuilder.h"
#include "tramu/shader.h"

namespace {

using namespace tramu_test;

// Picks which of the three makers compile calls. Each kind expects a different main signature in
// its source: a float2 for shaders, one half4 for colour filters, and a src and dst half4 for
// blenders.
enum class Kind { kShader, kColorFilter, kBlender };

// Returns the result handle from the maker for this kind. The result holds either an effect or an
// error string, and the caller must destroy it, as effect() and the result tests do.
int64_t compile(Kind kind, const char* source) {
    switch (kind) {
        case Kind::kShader: return org_brondel_skia_RuntimeEffect__1nMakeForShader(source);
        case Kind::kColorFilter: return org_brondel_skia_RuntimeEffect__1nMakeForColorFilter(source);
        case Kind::kBlender: return org_brondel_skia_RuntimeEffect__1nMakeForBlender(source);
    }
    // Reached only for a value outside the three enumerators. 0 is the handle the tests treat as
    // no result.
    return 0;
}

// Copies the result's error into a std::string. It asks the managed string for its size, then
// fills a buffer of that size. An empty return means the result carried no error handle at all.
std::string errorText(int64_t result) {
    const int64_t error = org_brondel_skia_RuntimeEffect__1Result_nGetError(result);
    // A zero error handle means compiling succeeded. The text stays empty, so handle 0 is never
    // passed to the string calls.
    if (!error) return {};
    // The string is sized before the copy, so StringData writes into storage that already exists,
    // and the size is passed alongside the pointer.
    std::string text(org_brondel_skia_ManagedString__nStringSize(error), '\0');
    org_brondel_skia_ManagedString__nStringData(error, text.data(), static_cast<int32_t>(text.size()));
    return text;
}

// The effect of a source that must compile; the result is read and destroyed as a host would.
Ref effect(const char* source, Kind kind = Kind::kShader) {
    // A compile error fails this expectation and shows the error text as the actual value, so a
    // broken test source reports why it failed.
    const int64_t result = compile(kind, source);
    EXPECT_EQ(errorText(result), "");
    // GetPtr hands the effect over: once called, the result's pointer reads 0. Destroying the
    // result on the next line therefore leaves the effect alive in made.
    Ref made(org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result));
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    return made;
}

// A builder the test owns, freed with the family's finaliser.
class Builder {
public:
    // The builder takes its own reference to the effect; the count goes from 1 to 2 in the result
    // test. The caller's reference may be dropped while the builder lives.
    explicit Builder(int64_t effect) : fHandle(org_brondel_skia_RuntimeShaderBuilder__1nMakeFromRuntimeEffect(effect)) {}
    // Copying is deleted because two copies would each run the finaliser on the same handle.
    Builder(const Builder&) = delete;
    // Frees the builder with the finaliser the builder family reports, the same path a host's
    // managed wrapper takes.
    ~Builder() {
        org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_RuntimeShaderBuilder__1nGetFinalizer(),
                                                       fHandle);
    }
    int64_t get() const { return fHandle; }
    // Each call makes a new shader from the builder's uniforms and children as they stand at that
    // moment. A null localMatrix means none, and a request the effect refuses gives an empty Ref.
    Ref shader(const float* localMatrix = nullptr) const {
        return Ref(org_brondel_skia_RuntimeShaderBuilder__1nMakeShader(fHandle, localMatrix));
    }

private:
    // Handle owned by this object alone; it is freed once, in the destructor.
    int64_t fHandle;
};

// Makes a fresh shader on every call and reads the pixel at x. Each reading therefore shows the
// builder's current state, not that of an earlier shader.
uint32_t drawn(const Builder& builder, int x = 0) { return ShaderFill(builder.shader().get()).at(x); }

// Draws uniform p as red and green, with blue 0 and alpha 1. For example, p = (1, 0) gives
// 0xFFFF0000 and p = (0.5, 1) gives about 0xFF80FF00.
constexpr const char* kPoint = "uniform float2 p; half4 main(float2 xy) { return half4(half2(p), 0, 1); }";
// Pixels with x below 10 come from child a and the rest from child b. Reading at 5 and at 15
// therefore shows one child each.
constexpr const char* kTwoChildren =
        "uniform shader a; uniform shader b;"
        "half4 main(float2 xy) { return xy.x < 10 ? a.eval(xy) : b.eval(xy); }";
// Applies its colour-filter child to opaque red, so the drawn colour shows exactly what the filter
// does to red.
constexpr const char* kFilterChild =
        "uniform colorFilter f; half4 main(float2 xy) { return f.eval(half4(1, 0, 0, 1)); }";

// A solid shader of the packed ARGB colour. The cast keeps the bit pattern when the colour is
// passed as int32.
int64_t solid(uint32_t argb) { return org_brondel_skia_Shader__1nMakeColor(static_cast<int32_t>(argb)); }

// Three bad sources: a missing semicolon, an empty source and a null source. Each still yields a
// result handle, but the result holds no effect and does hold a non-empty error.
TEST(RuntimeEffectResult, SyntaxErrorGivesTextAndNoEffect) {
    for (const char* source : {"half4 main(float2 xy) { return half4(1) }", "", static_cast<const char*>(nullptr)}) {
        const int64_t result = org_brondel_skia_RuntimeEffect__1nMakeForShader(source);
        // A result exists even on failure, which is what lets the error be read from it.
        ASSERT_NE(result, 0);
        EXPECT_EQ(org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result), 0);
        EXPECT_NE(errorText(result), "");
        org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    }
    // Destroying the zero handle is part of the contract under test: the call must simply return.
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(0);
}

TEST(RuntimeEffectResult, EffectIsTakenOnceAndOutlivesTheResult) {
    const int64_t result = org_brondel_skia_RuntimeEffect__1nMakeForShader(kPoint);
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1Result_nGetError(result), 0);
    Ref made(org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result));
    ASSERT_TRUE(made);
    // The second GetPtr reads 0 because the first call already took the effect out of the result.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1Result_nGetPtr(result), 0);
    org_brondel_skia_RuntimeEffect__1Result_nDestroy(result);
    // Only made holds the effect now; destroying the result took no reference away with it.
    EXPECT_EQ(refCount(made.get()), 1);
    Builder builder(made.get());
    // The builder's own reference is why made.reset() below does not end the effect.
    EXPECT_EQ(refCount(made.get()), 2);
    made.reset();
    // p = (1, 0) gives red 1 and green 0. Drawing opaque red proves the effect still works with
    // only the builder's reference left.
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "p", 1, 0);
    EXPECT_EQ(drawn(builder), 0xFFFF0000u);
}

TEST(RuntimeEffectMakeShader, ChildrenUniformsAndLocalMatrix) {
    Ref twoChildren = effect(kTwoChildren);
    Ref red(solid(0xFFFF0000));
    Ref blue(solid(0xFF0000FF));
    const int64_t children[] = {red.get(), blue.get()};
    // The arguments after the effect are: uniform data 0 (none, as the effect declares no
    // uniforms), the child handles, their count 2, and a null local matrix.
    Ref shader(org_brondel_skia_RuntimeEffect__1nMakeShader(twoChildren.get(), 0, children, 2, nullptr));
    ASSERT_TRUE(shader);
    // The shader took one reference to each child, so the host may release its own at once, as the
    // next two lines do.
    EXPECT_EQ(refCount(red.get()), 2);
    red.reset();
    blue.reset();
    ShaderFill both(shader.get());
    EXPECT_EQ(both.at(5), 0xFFFF0000u);
    EXPECT_EQ(both.at(15), 0xFF0000FFu);

    // Zero child handles are accepted. An empty child evaluates to transparent black, so pixel 5,
    // which reads child a, is 0.
    const int64_t empty[] = {0, 0};
    Ref emptyChildren(org_brondel_skia_RuntimeEffect__1nMakeShader(twoChildren.get(), 0, empty, 2, nullptr));
    ASSERT_TRUE(emptyChildren);
    EXPECT_EQ(ShaderFill(emptyChildren.get()).at(5), 0u);

    Ref ramp = effect("half4 main(float2 xy) { return half4(half(xy.x / 100), 0, 0, 1); }");
    // The nine floats are read row by row, with the x scale of 2 first. The ramp's red at x 20.25
    // is 0.2025 of full, about 51 of 255.
    const float doubled[] = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    Ref stretched(org_brondel_skia_RuntimeEffect__1nMakeShader(ramp.get(), 0, nullptr, 0, doubled));
    EXPECT_NEAR(redOf(ShaderFill(stretched.get()).at(40)), 51, 1);  // x = 40.5 reads 20.25
    // The builder's shaders take the matrix the same way.
    Builder rampBuilder(ramp.get());
    EXPECT_NEAR(redOf(ShaderFill(rampBuilder.shader(doubled).get()).at(40)), 51, 1);
}

TEST(RuntimeEffectMakeShader, RefusedRequests) {
    Ref twoChildren = effect(kTwoChildren);
    Ref point = effect(kPoint);
    Ref filterChild = effect(kFilterChild);
    Ref filterEffect = effect("half4 main(half4 c) { return c; }", Kind::kColorFilter);
    Ref red(solid(0xFFFF0000));
    const int64_t one[] = {red.get()};
    // One child where the effect declares two is refused.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeShader(twoChildren.get(), 0, one, 1, nullptr), 0);
    // No uniform data counts as size 0, short of the effect's float2.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeShader(point.get(), 0, nullptr, 0, nullptr), 0);
    // A shader where the effect declares a colour filter.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeShader(filterChild.get(), 0, one, 1, nullptr), 0);
    // An effect compiled as a colour filter cannot make a shader.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeShader(filterEffect.get(), 0, nullptr, 0, nullptr), 0);
    // Red's count is still 1, so none of the refused calls kept a reference to the child it was
    // given.
    EXPECT_EQ(refCount(red.get()), 1);
}

// The uniform data must be exactly the effect's two floats; the shader keeps the data, the
// host's own reference may go at once, and a refused request keeps nothing.
TEST(RuntimeEffectMakeShader, UniformDataMustFillTheUniformsExactly) {
    Ref point = effect(kPoint);
    // Each case names the floats passed as uniform data and whether a shader should result.
    struct Case {
        const char* name;
        std::vector<float> floats;
        bool made;
    };
    for (const Case& c : {Case{"exact", {1, 0.5f}, true}, Case{"one float short", {1}, false},
                          Case{"one float over", {1, 0.5f, 0}, false}, Case{"no bytes", {}, false}}) {
        SCOPED_TRACE(c.name);
        // The floats' raw bytes become the uniform data, four bytes each. The exact case gives the
        // 8 bytes a float2 needs, and the others give 4, 12 and 0.
        Data uniforms = makeData(std::string(reinterpret_cast<const char*>(c.floats.data()), c.floats.size() * 4));
        Ref shader(org_brondel_skia_RuntimeEffect__1nMakeShader(point.get(), uniforms, nullptr, 0, nullptr));
        EXPECT_EQ(static_cast<bool>(shader), c.made);
        // A shader that was made holds the data, making the count 2. A refusal leaves only the
        // host's reference, so the count stays 1.
        EXPECT_EQ(nvRefCount(uniforms), c.made ? 2 : 1);
        uniforms.reset();
        // p = (1, 0.5) draws red 255 and green about 128, which is 0xFFFF8000 within 1.
        if (shader) EXPECT_TRUE(colorNear(ShaderFill(shader.get()).at(0), 0xFFFF8000, 1));
    }
}

TEST(RuntimeEffectMakeBlender, BlendsAndRefusals) {
    Ref average = effect("half4 main(half4 src, half4 dst) { return (src + dst) * 0.5; }", Kind::kBlender);
    // The 0 means no uniform data, which matches an effect with no uniforms.
    Ref blender(org_brondel_skia_RuntimeEffect__1nMakeBlender(average.get(), 0));
    ASSERT_TRUE(blender);
    HostCanvas target(2, 2);
    org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(0xFF0000FF));
    Paint paint(0xFFFF0000);
    org_brondel_skia_Paint__1nSetBlender(paint.get(), blender.get());
    org_brondel_skia_Canvas__1nDrawPaint(target.canvas(), paint.get());
    // Opaque red (1, 0, 0, 1) averaged with the cleared opaque blue (0, 0, 1, 1) gives (0.5, 0,
    // 0.5, 1), about 0xFF800080.
    EXPECT_TRUE(colorNear(target.pixel(0, 0), 0xFF800080, 1));

    Ref withChild = effect("uniform blender b; half4 main(half4 src, half4 dst) { return b.eval(src, dst); }",
                           Kind::kBlender);
    Ref withUniform = effect("uniform half k; half4 main(half4 src, half4 dst) { return src * k; }", Kind::kBlender);
    Ref shaderEffect = effect(kPoint);
    // Refused: the effect declares a child blender, and this maker takes only uniform data.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeBlender(withChild.get(), 0), 0);
    // Refused: the effect needs a half of uniform data, and 0 supplies none.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeBlender(withUniform.get(), 0), 0);
    // Refused: an effect compiled as a shader cannot make a blender.
    EXPECT_EQ(org_brondel_skia_RuntimeEffect__1nMakeBlender(shaderEffect.get(), 0), 0);
}

TEST(RuntimeShaderBuilderUniforms, OnlyAMatchingSizeIsWritten) {
    Ref point = effect(kPoint);
    Builder builder(point.get());
    EXPECT_EQ(drawn(builder), 0xFF000000u);  // zero-filled at first
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "p", 0.5f, 1);
    // p = (0.5, 1) draws red about 128 and green 255.
    EXPECT_TRUE(colorNear(drawn(builder), 0xFF80FF00, 1));
    // Neither a smaller value, an unknown name, a name of different case nor null changes anything.
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat(builder.get(), "p", 0);
    // A float3 is larger than the float2 p, and is ignored just as the smaller single float above
    // is.
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat3(builder.get(), "p", 0, 0, 0);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "q", 0, 0);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "P", 0, 0);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), nullptr, 0, 0);
    EXPECT_TRUE(colorNear(drawn(builder), 0xFF80FF00, 1));
    // Only the size counts: two ints fill the float2 with their bits (1.0f and 0.25f).
    org_brondel_skia_RuntimeShaderBuilder__1nUniformInt2(builder.get(), "p", 0x3F800000, 0x3E800000);
    // The bit patterns read as red 1.0 and green 0.25, drawn as 255 and about 64.
    EXPECT_TRUE(colorNear(drawn(builder), 0xFFFF4000, 1));
}

TEST(RuntimeShaderBuilderUniforms, EveryScalarAndVectorSetter) {
    // Red is on only if every int uniform matches, and green only if every float uniform does. One
    // channel thus checks each family of setters.
    Ref kinds = effect(
            "uniform int n; uniform int2 n2; uniform int3 n3; uniform int4 n4;"
            "uniform float f; uniform float3 f3; uniform float4 f4;"
            "half4 main(float2 xy) {"
            "  bool ints = n == 1 && n2 == int2(2, 3) && n3 == int3(4, 5, 6) && n4 == int4(7, 8, 9, 10);"
            "  bool floats = f == 0.5 && f3 == float3(0.25, 0.5, 0.75) && f4 == float4(1, 2, 3, 4);"
            "  return half4(ints ? 1 : 0, floats ? 1 : 0, 0, 1);"
            "}");
    Builder builder(kinds.get());
    const int64_t b = builder.get();
    org_brondel_skia_RuntimeShaderBuilder__1nUniformInt(b, "n", 1);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformInt2(b, "n2", 2, 3);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformInt3(b, "n3", 4, 5, 6);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformInt4(b, "n4", 7, 8, 9, 10);
    // Green is still 0 because the float uniforms are zero-filled. Only the int setters have taken
    // effect so far.
    EXPECT_EQ(drawn(builder), 0xFFFF0000u);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat(b, "f", 0.5f);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat3(b, "f3", 0.25f, 0.5f, 0.75f);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat4(b, "f4", 1, 2, 3, 4);
    EXPECT_EQ(drawn(builder), 0xFFFFFF00u);
}

TEST(RuntimeShaderBuilderUniforms, ArrayCountMustMatch) {
    Ref array = effect("uniform float a[3]; half4 main(float2 xy) { return half4(half(a[0]), half(a[1]), half(a[2]), 1); }");
    Builder builder(array.get());
    const float values[] = {1, 0.5f, 0.25f};
    // A count of 2 for a three-element array is refused. The array stays zero-filled, so the pixel
    // is opaque black.
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatArray(builder.get(), "a", values, 2);
    EXPECT_EQ(drawn(builder), 0xFF000000u);
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatArray(builder.get(), "a", values, 3);
    // a = (1, 0.5, 0.25) draws 255, 128 and 64.
    EXPECT_TRUE(colorNear(drawn(builder), 0xFFFF8040, 1));
}

TEST(RuntimeShaderBuilderUniforms, MatricesArriveRowByRowAndAreStoredByColumn) {
    // Columns of the uniform side by side, 10 pixels each.
    Ref m3 = effect(
            "uniform float3x3 m;"
            "half4 main(float2 xy) { float3 c = xy.x < 10 ? m[0] : (xy.x < 20 ? m[1] : m[2]); return half4(half3(c), 1); }");
    Builder b3(m3.get());
    // Given row by row, the uniform's first column m[0] is elements 0, 3 and 6 of this array.
    const float rows3[9] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix33(b3.get(), "m", rows3);
    ShaderFill columns3(b3.shader().get());
    EXPECT_TRUE(colorNear(columns3.at(5), 0xFF1A66B3, 1));   // 0.1, 0.4, 0.7
    EXPECT_TRUE(colorNear(columns3.at(15), 0xFF3380CC, 1));  // 0.2, 0.5, 0.8
    EXPECT_TRUE(colorNear(columns3.at(25), 0xFF4D99E6, 1));  // 0.3, 0.6, 0.9

    Ref m4 = effect(
            "uniform float4x4 m;"
            "half4 main(float2 xy) {"
            "  float4 c = xy.x < 10 ? m[0] : (xy.x < 20 ? m[1] : (xy.x < 30 ? m[2] : m[3]));"
            "  return xy.x < 40 ? half4(half3(c.xyz), 1) : half4(half(m[0].w), half(m[1].w), half(m[3].w), 1);"
            "}");
    Builder b4(m4.get());
    float rows4[16];
    // Element i is i / 20. Elements 0, 4 and 8 thus give 0, 0.2 and 0.4, which is 0x00, 0x33 and
    // 0x66 in the first band.
    for (int i = 0; i < 16; ++i) rows4[i] = static_cast<float>(i) / 20;
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix44(b4.get(), "m", rows4);
    // From x 40 on, the shader shows the fourth component of columns 0, 1 and 3. These are the
    // last row's elements 12, 13 and 15: 0.6, 0.65 and 0.75.
    ShaderFill columns4(b4.shader().get());
    EXPECT_TRUE(colorNear(columns4.at(5), 0xFF003366, 1));   // elements 0, 4, 8
    EXPECT_TRUE(colorNear(columns4.at(35), 0xFF26598C, 1));  // elements 3, 7, 11
    EXPECT_TRUE(colorNear(columns4.at(45), 0xFF99A6BF, 1));  // elements 12, 13, 15

    // A 2 x 2 matrix is taken in the host's order.
    Ref m2 = effect(
            "uniform float2x2 m;"
            "half4 main(float2 xy) { return xy.x < 10 ? half4(half2(m[0]), half(m[1].x), 1) : half4(half(m[1].y), 0, 0, 1); }");
    Builder b2(m2.get());
    // Here the four floats go in unchanged: m[0] is (0.2, 0.4) and m[1] is (0.6, 0.8), giving
    // 0x33, 0x66, 0x99 and then 0xCC.
    const float four[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix22(b2.get(), "m", four);
    ShaderFill columns2(b2.shader().get());
    EXPECT_TRUE(colorNear(columns2.at(5), 0xFF336699, 1));
    EXPECT_TRUE(colorNear(columns2.at(15), 0xFFCC0000, 1));
    // Sizes must match here too.
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloatMatrix33(b2.get(), "m", rows3);
    // The 3x3 setter was refused on the float2x2, so the pixel keeps the 2x2 values.
    EXPECT_TRUE(colorNear(ShaderFill(b2.shader().get()).at(5), 0xFF336699, 1));
}

TEST(RuntimeShaderBuilderUniforms, ShadersMadeEarlierKeepTheirValues) {
    Ref point = effect(kPoint);
    Builder builder(point.get());
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "p", 1, 0);
    // The shader captures the uniforms as they stand now. The later setter changes only shaders
    // made after it.
    Ref first = builder.shader();
    org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat2(builder.get(), "p", 0, 1);
    Ref second = builder.shader();
    EXPECT_EQ(ShaderFill(first.get()).at(0), 0xFFFF0000u);
    EXPECT_EQ(ShaderFill(second.get()).at(0), 0xFF00FF00u);
}

TEST(RuntimeShaderBuilderChildren, ByNameHeldAndEmptied) {
    Ref twoChildren = effect(kTwoChildren);
    Builder builder(twoChildren.get());
    Ref green(solid(0xFF00FF00));
    Ref red(solid(0xFFFF0000));
    org_brondel_skia_RuntimeShaderBuilder__1nChildShader(builder.get(), "a", green.get());
    org_brondel_skia_RuntimeShaderBuilder__1nChildShader(builder.get(), "b", red.get());
    // No child named c exists. The call changes nothing and, as red's count shows, keeps no extra
    // reference.
    org_brondel_skia_RuntimeShaderBuilder__1nChildShader(builder.get(), "c", red.get());
    // Each bound child gained exactly one reference, so the host's references may go before
    // drawing.
    EXPECT_EQ(refCount(green.get()), 2);
    EXPECT_EQ(refCount(red.get()), 2);
    green.reset();
    red.reset();
    EXPECT_EQ(drawn(builder, 5), 0xFF00FF00u);
    EXPECT_EQ(drawn(builder, 15), 0xFFFF0000u);

    // A zero handle empties slot a. That half then draws transparent black, while child b still
    // draws red.
    org_brondel_skia_RuntimeShaderBuilder__1nChildShader(builder.get(), "a", 0);
    EXPECT_EQ(drawn(builder, 5), 0u);
    EXPECT_EQ(drawn(builder, 15), 0xFFFF0000u);

    // A colour filter in a shader slot: the next shader is refused.
    Ref luma(org_brondel_skia_ColorFilter__1nGetLuma());
    // A colour filter bound to a shader child makes the next shader request fail.
    org_brondel_skia_RuntimeShaderBuilder__1nChildColorFilter(builder.get(), "a", luma.get());
    EXPECT_FALSE(builder.shader());
}

TEST(RuntimeShaderBuilderChildren, ColourFilterChild) {
    Ref filterChild = effect(kFilterChild);
    Builder builder(filterChild.get());
    // A 4x5 colour matrix, one row per output channel. Red's row takes green and green's row takes
    // red, so opaque red becomes opaque green.
    const float swapRedGreen[20] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    Ref swap(org_brondel_skia_ColorFilter__1nMakeMatrix(swapRedGreen));
    org_brondel_skia_RuntimeShaderBuilder__1nChildColorFilter(builder.get(), "f", swap.get());
    // The builder holds the filter, so the host's reference may go before drawing.
    swap.reset();
    EXPECT_EQ(drawn(builder), 0xFF00FF00u);
    Ref effectOfFilter = effect("half4 main(half4 c) { return c; }", Kind::kColorFilter);
    // A builder made from a colour-filter effect cannot give a shader.
    Builder wrongKind(effectOfFilter.get());
    EXPECT_FALSE(wrongKind.shader());
}

// A runtime shader used as an image filter: the drawn content's alpha tints it.
constexpr const char* kTint = "uniform shader src; uniform float4 tint; half4 main(float2 xy) { return src.eval(xy).a * half4(tint); }";

// Draws a red rectangle from (10, 10) to (30, 30) on a 40x40 canvas through the filter, then reads
// one pixel. Inside the rectangle the alpha is 1, so the pixel is the tint; outside, it is 0.
uint32_t filteredAt(int64_t filter, int x, int y) {
    HostCanvas target(40, 40);
    Paint paint(0xFFFF0000);
    org_brondel_skia_Paint__1nSetImageFilter(paint.get(), filter);
    org_brondel_skia_Canvas__1nDrawRect(target.canvas(), 10, 10, 30, 30, paint.get());
    return target.pixel(x, y);
}

TEST(RuntimeShaderImageFilter, KeepsItsOwnCopyOfTheBuilder) {
    Ref tint = effect(kTint);
    Ref filter;
    Ref byName;
    {
        Builder builder(tint.get());
        org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat4(builder.get(), "tint", 0, 1, 0, 1);
        // A zero offset serves as the input filter that is bound to the child src.
        Ref input(org_brondel_skia_ImageFilter__1nMakeOffset(0, 0, 0, nullptr));
        // The empty child name binds the input to the effect's only shader child. With two
        // children, the same call is refused in the next test.
        filter = Ref(org_brondel_skia_ImageFilter__1nMakeRuntimeShader(builder.get(), "", input.get()));
        ASSERT_TRUE(filter);
        const char* names[] = {"src"};
        const int64_t inputs[] = {input.get()};
        byName = Ref(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(builder.get(), names, inputs, 1));
        ASSERT_TRUE(byName);
        // The host's reference plus one taken by each of the two filters.
        EXPECT_EQ(refCount(input.get()), 3);
        // This change comes after both filters were made. They still draw green, not blue, below,
        // because each kept the builder's state from when it was made.
        org_brondel_skia_RuntimeShaderBuilder__1nUniformFloat4(builder.get(), "tint", 0, 0, 1, 1);
    }
    EXPECT_EQ(filteredAt(filter.get(), 20, 20), 0xFF00FF00u);
    EXPECT_EQ(filteredAt(byName.get(), 20, 20), 0xFF00FF00u);
    EXPECT_EQ(filteredAt(filter.get(), 5, 5), 0u);
}

TEST(RuntimeShaderImageFilter, ChildNamesMustBeUnambiguous) {
    Ref tint = effect(kTint);
    Ref twoChildren = effect(kTwoChildren);
    Ref filterChild = effect(kFilterChild);
    Builder one(tint.get());
    Builder two(twoChildren.get());
    Builder filterSlot(filterChild.get());
    // With two shader children an empty name cannot pick one, so it is refused. Naming b is
    // accepted, even with a zero input.
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShader(two.get(), "", 0), 0);
    Ref named(org_brondel_skia_ImageFilter__1nMakeRuntimeShader(two.get(), "b", 0));
    EXPECT_TRUE(named);

    const int64_t inputs[] = {0, 0};
    const char* twice[] = {"a", "a"};
    const char* both[] = {"a", "b"};
    const char* blank[] = {"a", ""};
    const char* unknown[] = {"a", "z"};
    const char* absent[] = {"a", nullptr};
    const char* filterName[] = {"f"};
    // Each refused list has one fault: a name given twice, a blank name, a name not in the effect,
    // a null name, or a child that is a colour filter rather than a shader.
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(two.get(), twice, inputs, 2), 0);
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(two.get(), blank, inputs, 2), 0);
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(two.get(), unknown, inputs, 2), 0);
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(two.get(), absent, inputs, 2), 0);
    EXPECT_EQ(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(filterSlot.get(), filterName, inputs, 1), 0);
    // Two distinct names that each match a shader child are accepted, even with zero inputs.
    Ref bound(org_brondel_skia_ImageFilter__1nMakeRuntimeShaderFromArray(two.get(), both, inputs, 2));
    EXPECT_TRUE(bound);
}

}  // namespace
