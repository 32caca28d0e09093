// The handle slots of every object the host answers for: what an init export releases when it is
// given the handles a slot holds already, new ones, or one handle for every slot.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/host_shaping.h"
#include "support/owned.h"
#include "support/shaping.h"
#include "tramu/canvas.h"
#include "tramu/drawable.h"
#include "tramu/paintfiltercanvas.h"
#include "tramu/runhandler.h"
#include "tramu/runiterator.h"
#include "tramu/skottie.h"

namespace {

using tramu_test::HostCanvas;
using tramu_test::Owned;
using Handles = std::vector<int64_t>;

// What the objects below are made over; it outlives them.
struct Targets {
    // The canvas and string live in the fixture, so they outlast every object each test makes over
    // them.
    HostCanvas canvas{4, 4};
    Owned text = tramu_test::managedString("abc");
};

// slots is how many handles the init export takes. make returns the object owned with its
// finaliser, and init passes h[0] through h[slots-1].
struct Family {
    const char* name;
    int slots;
    Owned (*make)(const Targets&);
    void (*init)(int64_t object, const Handles& h);
};

// Each entry's init reads exactly as many handles as its slots count: 2, 1, 4, 6 and 1.
const Family kFamilies[] = {
        {"Drawable", 2,
         [](const Targets&) {
             return Owned(org_brondel_skia_Drawable__1nMake(), org_brondel_skia_Drawable__1nGetFinalizer());
         },
         [](int64_t d, const Handles& h) { org_brondel_skia_Drawable__1nInit(d, h[0], h[1]); }},
        {"PaintFilterCanvas", 1,
         [](const Targets& t) {
             // The filter canvas is made over the fixture's canvas and finalised through the
             // canvas finaliser.
             return Owned(org_brondel_skia_PaintFilterCanvas__1nMake(t.canvas.canvas(), 0),
                          org_brondel_skia_Canvas__1nGetFinalizer());
         },
         [](int64_t c, const Handles& h) { org_brondel_skia_PaintFilterCanvas__1nInit(c, h[0]); }},
        {"RunIterator", 4,
         [](const Targets& t) {
             return Owned(org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(tramu_test::kScriptRuns,
                                                                                          t.text.get()),
                          org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer());
         },
         [](int64_t i, const Handles& h) {
             org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(i, tramu_test::kScriptRuns, h[0], h[1], h[2],
                                                                          h[3]);
         }},
        {"RunHandler", 6,
         [](const Targets&) {
             return Owned(org_brondel_skia_shaper_Shaper_RunHandler_1nCreate(),
                          org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer());
         },
         [](int64_t r, const Handles& h) {
             org_brondel_skia_shaper_Shaper_RunHandler_1nInit(r, h[0], h[1], h[2], h[3], h[4], h[5]);
         }},
        {"Logger", 1,
         [](const Targets&) {
             // The logger is finalised through the ref-counted finaliser, not one of its own.
             return Owned(org_brondel_skia_skottie_Logger__1nMake(), org_brondel_skia_impl_RefCnt__getFinalizer());
         },
         [](int64_t l, const Handles& h) { org_brondel_skia_skottie_Logger__1nInit(l, h[0]); }},
};

// gtest uses this overload to print a family by its name in failure messages.
void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

class CallbackSlots : public tramu_test::CallbackTest, public ::testing::WithParamInterface<Family> {
protected:
    // Each handle comes from its own call to host().onVoid.
    Handles fresh(int count) {
        Handles handles;
        for (int i = 0; i < count; ++i) handles.push_back(host().onVoid({}));
        return handles;
    }
    // A handle listed twice is counted twice.
    int releasesOf(const Handles& handles) const {
        int total = 0;
        for (int64_t h : handles) total += host().releases(h);
        return total;
    }

    Targets targets;
    // The reference points into the static kFamilies array, so it stays valid for the whole test.
    const Family& family = GetParam();
};

// Releasing a handle its slot keeps would have the object call the host through a handle the host
// has let go, and release it again when finalised.
TEST_P(CallbackSlots, HandlesGivenAgainToTheirSlotsAreKept) {
    // Giving the same handles twice must release nothing. Only finalising the object releases
    // them, each exactly once.
    Owned object = family.make(targets);
    const Handles handles = fresh(family.slots);
    family.init(object, handles);
    family.init(object, handles);
    EXPECT_TRUE(host().releaseLog().empty());
    object.reset();
    for (int64_t h : handles) EXPECT_EQ(host().releases(h), 1);
}

TEST_P(CallbackSlots, OnlyTheReplacedHandleIsReleasedAndTheKeptOnesStay) {
    Owned object = family.make(targets);
    const Handles first = fresh(family.slots);
    Handles second = first;
    // second matches first in every slot but the last.
    second.back() = fresh(1)[0];
    family.init(object, first);
    family.init(object, second);
    // The second init releases only the handle it replaced.
    EXPECT_EQ(host().releaseLog(), Handles{first.back()});
    object.reset();
    // The slots-1 kept handles are released at finalisation and first.back() was released by the
    // second init. For RunHandler that is 5 + 1 = 6.
    EXPECT_EQ(releasesOf(first), family.slots);
    EXPECT_EQ(host().releases(second.back()), 1);
}

TEST_P(CallbackSlots, OneHandleInEverySlotIsReleasedOnceForEach) {
    Owned object = family.make(targets);
    const int64_t shared = fresh(1)[0];
    // The host is told the one handle goes out family.slots times. The test then expects that many
    // releases in total, and none before finalising.
    host().giveTo(shared, family.slots);
    const Handles everywhere(family.slots, shared);
    family.init(object, everywhere);
    family.init(object, everywhere);
    EXPECT_EQ(host().releases(shared), 0);
    object.reset();
    // With RunHandler, for example, the shared handle sits in six slots and must be released six
    // times.
    EXPECT_EQ(host().releases(shared), family.slots);
}

// Each family's name becomes the test suffix, so all five families run all three tests.
INSTANTIATE_TEST_SUITE_P(InitExports, CallbackSlots, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
