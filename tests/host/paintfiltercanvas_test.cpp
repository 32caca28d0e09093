// The paint-filter canvas: the host vetoes or rewrites the paint of every operation on its way
// to the target canvas, drawables filtered as a whole or operation by operation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/host_drawable.h"
#include "tramu/canvas.h"
#include "tramu/paint.h"
#include "tramu/paintfiltercanvas.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::HostDrawable;
using tramu_test::Owned;
using tramu_test::Paint;

// Colours as 32-bit values; they are cast to int32_t wherever a canvas or paint call takes a
// colour, and compared unchanged against read-back pixels.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// The fixture supplies host(), which records how often each registered callback ran and which
// callback handles were released; the tests below count against it.
class PaintFilterCanvasTest : public tramu_test::CallbackTest {};

// A paint-filter canvas over the target whose filter runs the body with the paint being filtered.
struct FilterCanvas {
    // Owns the paint-filter canvas and hands it to the canvas finaliser when the FilterCanvas goes
    // out of scope.
    Owned canvas;
    // Handle of the registered host callback, kept so a test can ask host().calls how many times
    // the filter ran.
    int64_t onFilter;

    // The steps run in a fixed order. The canvas must exist before the callback can capture its
    // handle, and Init runs last so the filter is in place before any drawing. Inside the
    // callback, GetOnFilterPaint gives the paint of the operation being drawn; outside a filter
    // call it reads 0.
    FilterCanvas(int64_t target, bool unrollDrawables, std::function<uint8_t(int64_t paint)> filter)
        : canvas(org_brondel_skia_PaintFilterCanvas__1nMake(target, unrollDrawables),
                 org_brondel_skia_Canvas__1nGetFinalizer()) {
        // The callback captures the raw handle by value rather than this, so it does not depend on
        // where the FilterCanvas object lives.
        const int64_t self = canvas.get();
        onFilter = tramu_test::Host::get().onBoolean(
                [self, filter] { return filter(org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(self)); });
        org_brondel_skia_PaintFilterCanvas__1nInit(self, onFilter);
    }
    int64_t get() const { return canvas.get(); }
};

// A few operations with paints of their own: a fill, a stroke, a line and a paint-wide fill.
void drawScene(int64_t canvas) {
    Paint blue(kBlue), stroke(0xFF00FF00), line(0xFF000000), wash(0x40FF00FF);
    stroke.stroke(2);
    line.stroke(1);
    org_brondel_skia_Canvas__1nDrawRect(canvas, 2, 2, 10, 10, blue.get());
    org_brondel_skia_Canvas__1nDrawOval(canvas, 6, 6, 14, 14, stroke.get());
    org_brondel_skia_Canvas__1nDrawLine(canvas, 0, 15, 16, 0, line.get());
    org_brondel_skia_Canvas__1nDrawPaint(canvas, wash.get());
}

TEST_F(PaintFilterCanvasTest, FilterAnswerDecidesWhetherOperationsReachTheTarget) {
    HostCanvas direct(16, 16);
    org_brondel_skia_Canvas__1nClear(direct.canvas(), static_cast<int32_t>(kWhite));
    drawScene(direct.canvas());

    struct Case {
        uint8_t answer;
        bool draws;
    };
    // Answers 1 and 0x80 both let drawing through, so any non-zero byte counts as yes and only 0
    // vetoes.
    for (Case c : {Case{0, false}, Case{1, true}, Case{0x80, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        HostCanvas target(16, 16);
        org_brondel_skia_Canvas__1nClear(target.canvas(), static_cast<int32_t>(kWhite));
        // Snapshot of the cleared target, expected back unchanged when every operation is vetoed.
        const std::vector<uint8_t> before = target.rgba();
        {
            // The inner block ends the filter canvas's life before the target's pixels are
            // compared.
            FilterCanvas filtered(target.canvas(), false, [&](int64_t) { return c.answer; });
            drawScene(filtered.get());
            // The filter is asked once per operation whatever it answers, vetoes included.
            EXPECT_EQ(host().calls(filtered.onFilter), 4);
        }
        // A yes must reproduce drawing straight onto the target, pixel for pixel.
        EXPECT_EQ(target.rgba(), c.draws ? direct.rgba() : before);
    }
}

TEST_F(PaintFilterCanvasTest, RewrittenPaintChangesPixelsButNotTheHostsPaint) {
    HostCanvas target(8, 8);
    std::vector<int64_t> filtered;
    // Each filtered paint is recorded and turned red. The blue rects must come out red while the
    // host's blue paint keeps its colour, because the filter receives a paint other than the one
    // passed in. Once the draws are done, no paint is in flight.
    FilterCanvas canvas(target.canvas(), false, [&](int64_t paint) {
        filtered.push_back(paint);
        org_brondel_skia_Paint__1nSetColor(paint, static_cast<int32_t>(kRed));
        return uint8_t{1};
    });
    Paint blue(kBlue);
    org_brondel_skia_Canvas__1nDrawRect(canvas.get(), 0, 0, 4, 4, blue.get());
    org_brondel_skia_Canvas__1nDrawRect(canvas.get(), 4, 4, 8, 8, blue.get());
    EXPECT_EQ(target.pixel(1, 1), kRed);
    EXPECT_EQ(target.pixel(6, 6), kRed);
    EXPECT_EQ(static_cast<uint32_t>(org_brondel_skia_Paint__1nGetColor(blue.get())), kBlue);
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_NE(filtered[0], 0);
    EXPECT_NE(filtered[0], blue.get()) << "the filter must see a copy";
    EXPECT_EQ(org_brondel_skia_PaintFilterCanvas__1nGetOnFilterPaint(canvas.get()), 0);
}

TEST_F(PaintFilterCanvasTest, UnrolledDrawablesAreFilteredOperationByOperation) {
    Paint blue(kBlue);
    // Three 2 by 2 rects at x = 0, 3 and 6, all drawn with one blue paint.
    HostDrawable threeRects([&](int64_t canvas) {
        for (float x : {0.f, 3.f, 6.f}) org_brondel_skia_Canvas__1nDrawRect(canvas, x, 0, x + 2, 2, blue.get());
    });
    struct Case {
        bool unroll;
        int filterCalls;
    };
    // Drawn whole, the drawable costs one filter call; unrolled, each of its three rects is
    // filtered on its own.
    for (Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.unroll);
        HostCanvas target(8, 8);
        FilterCanvas canvas(target.canvas(), c.unroll, [](int64_t) { return uint8_t{1}; });
        org_brondel_skia_Canvas__1nDrawDrawable(canvas.get(), threeRects.get(), nullptr);
        EXPECT_EQ(host().calls(canvas.onFilter), c.filterCalls);
        // (7, 1) lies in the third rect, x 6 to 8 and y 0 to 2, so it is blue in both cases.
        EXPECT_EQ(target.pixel(7, 1), kBlue);
    }
}

TEST_F(PaintFilterCanvasTest, InitAgainReleasesTheReplacedHandleAndTheCanvasFinaliserTheLast) {
    HostCanvas target(4, 4);
    Owned canvas(org_brondel_skia_PaintFilterCanvas__1nMake(target.canvas(), 0),
                 org_brondel_skia_Canvas__1nGetFinalizer());
    const int64_t first = host().onBoolean([] { return uint8_t{1}; });
    const int64_t second = host().onBoolean([] { return uint8_t{0}; });
    // The second Init releases the first handle at once and takes over. The draw below reaches
    // only the second callback, which answers 0, and resetting the canvas then releases that
    // handle too.
    org_brondel_skia_PaintFilterCanvas__1nInit(canvas.get(), first);
    org_brondel_skia_PaintFilterCanvas__1nInit(canvas.get(), second);
    EXPECT_EQ(host().releaseLog(), std::vector<int64_t>{first});
    Paint blue(kBlue);
    org_brondel_skia_Canvas__1nDrawRect(canvas.get(), 0, 0, 4, 4, blue.get());
    EXPECT_EQ(host().calls(first), 0);
    EXPECT_EQ(host().calls(second), 1);
    canvas.reset();
    EXPECT_EQ(host().releaseLog(), (std::vector<int64_t>{first, second}));
}

}  // namespace
