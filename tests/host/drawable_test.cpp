// Host drawables: callback handles, bounds and drawing from the host, generation ids, snapshots.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/host_drawable.h"
#include "tramu/canvas.h"
#include "tramu/drawable.h"
#include "tramu/picture.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::HostDrawable;
using tramu_test::Owned;
using tramu_test::ownDrawable;
using tramu_test::Paint;
using tramu_test::Ref;

// Opaque red as a 32-bit ARGB value, compared directly with the pixels read back.
constexpr uint32_t kRed = 0xFFFF0000;

// The fixture's host() makes callback handles and logs each handle's calls and releases. The tests
// below read those logs.
class DrawableTest : public tramu_test::CallbackTest {};

// Prefilled with -1 so that a call which writes nothing shows up in the result.
std::array<float, 4> bounds(int64_t drawable) {
    std::array<float, 4> out = {-1, -1, -1, -1};
    org_brondel_skia_Drawable__1nGetBounds(drawable, out.data());
    return out;
}

// The first Init replaces nothing, so nothing is released. The second Init releases the old pair
// draw first, then bounds. Finalising the drawable releases the current pair in the other order,
// bounds then draw.
TEST_F(DrawableTest, InitAgainReleasesTheReplacedPairDrawHandleFirst) {
    Owned drawable = ownDrawable(org_brondel_skia_Drawable__1nMake());
    const int64_t bounds1 = host().onVoid({}), draw1 = host().onVoid({});
    const int64_t bounds2 = host().onVoid({}), draw2 = host().onVoid({});
    org_brondel_skia_Drawable__1nInit(drawable.get(), bounds1, draw1);
    EXPECT_TRUE(host().releaseLog().empty());
    org_brondel_skia_Drawable__1nInit(drawable.get(), bounds2, draw2);
    EXPECT_EQ(host().releaseLog(), (std::vector<int64_t>{draw1, bounds1}));
    drawable.reset();
    EXPECT_EQ(host().releaseLog(), (std::vector<int64_t>{draw1, bounds1, bounds2, draw2}));
}

// A drawable that was never initialised holds no handles, so its finaliser releases none. Invoking
// the finaliser with 0 does nothing.
TEST_F(DrawableTest, FinalisingReleasesNothingBeforeInitAndIgnoresZero) {
    Owned drawable = ownDrawable(org_brondel_skia_Drawable__1nMake());
    drawable.reset();
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_Drawable__1nGetFinalizer(), 0);
    EXPECT_TRUE(host().releaseLog().empty());
}

// Each bounds query calls the host, even one with a null output, so two queries count two calls.
// Querying bounds never calls draw.
TEST_F(DrawableTest, BoundsComeFromTheHostOnEveryQuery) {
    HostDrawable silent(nullptr);  // its bounds callback sets zeros, as a fresh drawable has
    EXPECT_EQ(bounds(silent.get()), (std::array<float, 4>{0, 0, 0, 0}));
    org_brondel_skia_Drawable__1nGetBounds(silent.get(), nullptr);
    EXPECT_EQ(host().calls(silent.onGetBounds()), 2);

    HostDrawable sized(nullptr, {1, 2, 30, 40});
    EXPECT_EQ(bounds(sized.get()), (std::array<float, 4>{1, 2, 30, 40}));
    EXPECT_EQ(host().calls(sized.onDraw()), 0);
}

// SetBounds leaves the generation id alone. Only NotifyDrawingChanged moves it to a new nonzero
// id, which then stays put until the next notice.
TEST_F(DrawableTest, GenerationIdIsStableUntilNotified) {
    HostDrawable drawable(nullptr);
    const int32_t first = org_brondel_skia_Drawable__1nGetGenerationId(drawable.get());
    EXPECT_NE(first, 0);
    org_brondel_skia_Drawable__1nSetBounds(drawable.get(), 0, 0, 5, 5);
    EXPECT_EQ(org_brondel_skia_Drawable__1nGetGenerationId(drawable.get()), first);
    org_brondel_skia_Drawable__1nNotifyDrawingChanged(drawable.get());
    const int32_t second = org_brondel_skia_Drawable__1nGetGenerationId(drawable.get());
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(org_brondel_skia_Drawable__1nGetGenerationId(drawable.get()), second);
}

// The callback receives the target's own canvas handle. GetOnDrawCanvas reads 0 both before and
// after the draw, so the canvas is visible only inside the callback.
TEST_F(DrawableTest, DrawCanvasIsLentOnlyDuringTheDrawCallback) {
    std::vector<int64_t> seen;
    Paint red(kRed);
    HostDrawable drawable(
            [&](int64_t canvas) {
                seen.push_back(canvas);
                org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 2, red.get());
            },
            {0, 0, 8, 8});
    HostCanvas target(8, 8);
    EXPECT_EQ(org_brondel_skia_Drawable__1nGetOnDrawCanvas(drawable.get()), 0);

    org_brondel_skia_Drawable__1nDraw(drawable.get(), target.canvas(), nullptr);
    EXPECT_EQ(seen, std::vector<int64_t>{target.canvas()});
    EXPECT_EQ(org_brondel_skia_Drawable__1nGetOnDrawCanvas(drawable.get()), 0);

    // A snapshot records: bounds once, draw once, into a recording canvas of its own.
    Ref snapshot(org_brondel_skia_Drawable__1nMakePictureSnapshot(drawable.get()));
    // The second canvas seen is the snapshot's recording canvas. Draw is counted twice overall,
    // one call from the Draw above. Bounds is counted once, because a direct Draw never asked for
    // bounds. The picture's cull rect is those 0, 0, 8, 8 bounds.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[1], 0);
    EXPECT_NE(seen[1], target.canvas());
    EXPECT_EQ(host().calls(drawable.onGetBounds()), 1);
    EXPECT_EQ(host().calls(drawable.onDraw()), 2);
    EXPECT_EQ(org_brondel_skia_Drawable__1nGetOnDrawCanvas(drawable.get()), 0);
    std::array<float, 4> cull;
    org_brondel_skia_Picture__1nGetCullRect(snapshot.get(), cull.data());
    EXPECT_EQ(cull, (std::array<float, 4>{0, 0, 8, 8}));
}

// The callback draws the same drawable again at depth 1; depth 2 stops there. Even while the outer
// call is still running, the inner draw leaves GetOnDrawCanvas at 0. The lambda captures self by
// reference, so self can be set after construction.
TEST_F(DrawableTest, NestedDrawLeavesNoCanvasBehind) {
    int depth = 0;
    int64_t afterInner = -1;
    HostDrawable* self = nullptr;
    HostDrawable drawable([&](int64_t canvas) {
        if (++depth == 1) {
            org_brondel_skia_Drawable__1nDraw(self->get(), canvas, nullptr);
            afterInner = org_brondel_skia_Drawable__1nGetOnDrawCanvas(self->get());
        }
    });
    self = &drawable;
    HostCanvas target(4, 4);
    org_brondel_skia_Drawable__1nDraw(drawable.get(), target.canvas(), nullptr);
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(afterInner, 0);
}

TEST_F(DrawableTest, DrawingAppliesTheMatrixAndRestoresTheCanvas) {
    Paint red(kRed);
    HostDrawable drawable([&](int64_t canvas) {
        org_brondel_skia_Canvas__1nTranslate(canvas, 1, 1);  // left behind on purpose: draw restores
        org_brondel_skia_Canvas__1nDrawRect(canvas, 0, 0, 2, 2, red.get());
    });
    // Row-major 3 by 3 matrix that translates by (4, 3).
    const float shift[9] = {1, 0, 4, 0, 1, 3, 0, 0, 1};
    struct Case {
        const char* name;
        void (*draw)(int64_t canvas, int64_t drawable, const float* matrix);
    };
    // Both entry points must behave alike, and each case runs on a fresh target canvas.
    for (Case c : {Case{"Drawable.draw", [](int64_t canvas, int64_t d, const float* m) {
                            org_brondel_skia_Drawable__1nDraw(d, canvas, m);
                        }},
                   Case{"Canvas.drawDrawable", [](int64_t canvas, int64_t d, const float* m) {
                            org_brondel_skia_Canvas__1nDrawDrawable(canvas, d, m);
                        }}}) {
        SCOPED_TRACE(c.name);
        HostCanvas target(8, 8);
        // The save count is taken before drawing to check that the translate left inside the
        // callback is undone.
        const int32_t saves = org_brondel_skia_Canvas__1nGetSaveCount(target.canvas());
        c.draw(target.canvas(), drawable.get(), shift);
        // The rect 0..2 moves by the callback's (1, 1) and the matrix's (4, 3) to cover x 5..7 and
        // y 4..6. So pixels (5, 4) and (6, 5) are red while (4, 3) and (1, 1) stay clear.
        EXPECT_EQ(target.pixel(5, 4), kRed);
        EXPECT_EQ(target.pixel(6, 5), kRed);
        EXPECT_EQ(target.pixel(4, 3), 0u);
        EXPECT_EQ(target.pixel(1, 1), 0u);
        EXPECT_EQ(org_brondel_skia_Canvas__1nGetSaveCount(target.canvas()), saves);
        // With no matrix only the callback's translate applies, so the rect covers 1..3 and pixel
        // (1, 1) turns red.
        c.draw(target.canvas(), drawable.get(), nullptr);
        EXPECT_EQ(target.pixel(1, 1), kRed);
    }
}

}  // namespace
