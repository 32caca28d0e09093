// Skottie animations: loading, timing, seeking by progress, frame and time, rendering into a
// rectangle, the damage a seek reports, and builders whose logger calls the host.
//
// The fixture: 100 x 100 at 30 frames per second, frames 0 to 60, a red 40 x 20 bar centred on
// y = 50 whose centre slides linearly from x = 10 at frame 0 to x = 90 at frame 60.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/callback_test.h"
#include "support/drawing.h"
#include "support/probes.h"
#include "support/text.h"
#include "tramu/canvas.h"
#include "tramu/data.h"
#include "tramu/fontmgr.h"
#include "tramu/skottie.h"
#include "tramu/sksg.h"

namespace {

using tramu_test::dataOf;
using tramu_test::hasPixels;
using tramu_test::HostCanvas;
using tramu_test::managedText;
using tramu_test::Owned;
using tramu_test::Ref;
using tramu_test::refCount;

// Pixels are compared as 32-bit values with alpha in the top byte. kClear is what a HostCanvas
// pixel holds where nothing was drawn.
constexpr uint32_t kRed = 0xFFFF0000, kClear = 0;
constexpr int32_t kError = 1;  // skottie::Logger::Level::kError
const char* const kSlidingBar = TRAMU_TEST_DATA_DIR "/skottie/sliding_bar.json";
// 100 x 60, one text layer: "HH" in blue DejaVu Sans, 40 units high.
const char* const kBlueText = TRAMU_TEST_DATA_DIR "/skottie/blue_text.json";
// The same with U+1F600 for text, written as the escaped surrogate pair below.
const char* const kEscapedSmiley = TRAMU_TEST_DATA_DIR "/skottie/escaped_smiley.json";
// The surrogate pair as it appears in the JSON text: two six-character backslash escapes, with
// each backslash doubled in the C++ literal. find() therefore matches the file's twelve
// characters.
const std::string kEscapedPair = "\\ud83d\\ude00";

// Reads a whole file into a string. A file that cannot be opened gives an empty string rather than
// an error.
std::string fileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Owns an animation handle. A 0 handle gives an Owned that tests false, which the ASSERT_TRUE
// checks rely on.
Owned animation(int64_t handle) { return Owned(handle, org_brondel_skia_skottie_Animation__1nGetFinalizer()); }

Owned builder(int32_t flags = 0) {
    return Owned(org_brondel_skia_skottie_AnimationBuilder__1nMake(flags),
                 org_brondel_skia_skottie_AnimationBuilder__1nGetFinalizer());
}

Owned controller() {
    return Owned(org_brondel_skia_sksg_InvalidationController_nMake(),
                 org_brondel_skia_sksg_InvalidationController_nGetFinalizer());
}

// Prefilled with -1 so an untouched slot would show. It is filled as left, top, right, bottom,
// matching the expected values below, and reads all zeros when there is no damage.
std::vector<float> boundsOf(const Owned& controller) {
    std::vector<float> bounds(4, -1);
    org_brondel_skia_sksg_InvalidationController_nGetBounds(controller.get(), bounds.data());
    return bounds;
}

// The current frame rendered into the whole of a canvas of the animation's size.
void renderWhole(const Owned& animation, const HostCanvas& target) {
    // The destination 0, 0 to 100, 100 matches the 100 x 100 fixture, so the animation draws at
    // scale 1. Flags 0 keep the clip to the animation's bounds.
    org_brondel_skia_skottie_Animation__1nRender(animation.get(), target.canvas(), 0, 0, 100, 100, 0);
}

// --- Loading and timing ----------------------------------------------------------------------

TEST(Animation, EveryMakerReadsTheSameTimingSizeAndVersion) {
    const std::string json = fileText(kSlidingBar);
    Owned data = dataOf(json);
    Owned made[] = {
            animation(org_brondel_skia_skottie_Animation__1nMakeFromString(json.c_str())),
            animation(org_brondel_skia_skottie_Animation__1nMakeFromFile(kSlidingBar)),
            animation(org_brondel_skia_skottie_Animation__1nMakeFromData(data.get())),
    };
    data.reset();  // the animation keeps nothing of the bytes it was built from
    for (const Owned& a : made) {
        ASSERT_TRUE(a);
        // Sixty frames at 30 per second give the duration of 2 seconds. The in-point and out-point
        // are given in frames.
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nGetDuration(a.get()), 2.0f);
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nGetFPS(a.get()), 30.0f);
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nGetInPoint(a.get()), 0.0f);
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nGetOutPoint(a.get()), 60.0f);
        EXPECT_EQ(managedText(org_brondel_skia_skottie_Animation__1nGetVersion(a.get())), "5.7.4");
        float size[2] = {};
        org_brondel_skia_skottie_Animation__1nGetSize(a.get(), size);
        EXPECT_EQ(size[0], 100);
        EXPECT_EQ(size[1], 100);
    }
}

TEST(Animation, InputThatIsNotAnAnimationGivesNull) {
    // Each input fails for the string and data makers alike. Null, empty and truncated text are
    // not JSON, while {} and an array parse but are not an animation. For null, the data maker
    // gets empty bytes.
    for (const char* json : {static_cast<const char*>(nullptr), "", "{", "{}", "[1, 2]"}) {
        SCOPED_TRACE(json ? json : "(null)");
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nMakeFromString(json), 0);
        Owned data = dataOf(json ? json : "");
        EXPECT_EQ(org_brondel_skia_skottie_Animation__1nMakeFromData(data.get()), 0);
    }
    EXPECT_EQ(org_brondel_skia_skottie_Animation__1nMakeFromFile(TRAMU_TEST_DATA_DIR "/skottie/missing.json"), 0);
}

TEST(Animation, VersionStaysReadableWhileTheAnimationLives) {
    int64_t version;
    {
        Owned a = animation(org_brondel_skia_skottie_Animation__1nMakeFromFile(kSlidingBar));
        ASSERT_TRUE(a);
        // The handle is taken before a seek and a render. It must stay the same handle and read
        // the same text afterwards, while the animation still lives.
        version = org_brondel_skia_skottie_Animation__1nGetVersion(a.get());
        org_brondel_skia_skottie_Animation__1nSeek(a.get(), 0.5f, 0);
        HostCanvas target(100, 100);
        renderWhole(a, target);
        EXPECT_EQ(version, org_brondel_skia_skottie_Animation__1nGetVersion(a.get()));
        EXPECT_EQ(managedText(version), "5.7.4");
    }
}

// --- Seeking ---------------------------------------------------------------------------------

class Seeking : public ::testing::Test {
protected:
    // Loaded afresh for each test. Every test asserts that it loaded before seeking.
    Owned bar = animation(org_brondel_skia_skottie_Animation__1nMakeFromFile(kSlidingBar));

    // The pixels of the frame that the seek shows.
    template <typename Seek>
    std::vector<uint8_t> frameAfter(Seek seek) {
        // Seeks with the given callable, renders at scale 1 and returns the RGBA bytes, so two
        // frames can be compared whole.
        seek(bar.get());
        HostCanvas target(100, 100);
        renderWhole(bar, target);
        return target.rgba();
    }
};

TEST_F(Seeking, ProgressFrameAndTimeReachTheSameFrame) {
    ASSERT_TRUE(bar);
    // Progress 0.5, frame 30 and 1.0 s at 30 fps all name frame 30. There the bar's centre is 10 +
    // 80 × 30 / 60 = 50.
    const auto halfway = frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeek(a, 0.5f, 0); });
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrame(a, 30, 0); }), halfway);
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrameTime(a, 1.0f, 0); }), halfway);

    org_brondel_skia_skottie_Animation__1nSeekFrame(bar.get(), 30, 0);
    HostCanvas target(100, 100);
    renderWhole(bar, target);
    // Centred on x = 50: the bar covers 30 to 70.
    EXPECT_TRUE(hasPixels(target, {{31, 50, kRed}, {69, 50, kRed}, {28, 50, kClear}, {72, 50, kClear},
                                   {50, 38, kClear}, {50, 62, kClear}}));
}

// The out-point is exclusive: the layer ends there too, so a seek onto it would show nothing.
TEST_F(Seeking, SeeksAreClampedToTheInPointAndTheLastFrameBeforeTheOutPoint) {
    ASSERT_TRUE(bar);
    // Both ends come from explicit frame seeks. Every out-of-range seek below, by progress, frame
    // or seconds, must reproduce one of them exactly.
    const auto first = frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrame(a, 0, 0); });
    const auto last = frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrame(a, 59.999f, 0); });
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeek(a, -1, 0); }), first);
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrame(a, -5, 0); }), first);
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrameTime(a, -0.5f, 0); }), first);
    for (float t : {1.0f, 2.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(frameAfter([t](int64_t a) { org_brondel_skia_skottie_Animation__1nSeek(a, t, 0); }), last);
    }
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrame(a, 60, 0); }), last);
    EXPECT_EQ(frameAfter([](int64_t a) { org_brondel_skia_skottie_Animation__1nSeekFrameTime(a, 5, 0); }), last);

    org_brondel_skia_skottie_Animation__1nSeek(bar.get(), 1, 0);
    HostCanvas target(100, 100);
    renderWhole(bar, target);
    // On the last frame the centre is just under 10 + 80 = 90, so the bar runs from about 70 past
    // the right edge. That makes 72 and 99 red and 68 clear.
    EXPECT_TRUE(hasPixels(target, {{72, 50, kRed}, {99, 50, kRed}, {68, 50, kClear}}));
}

// --- Rendering -------------------------------------------------------------------------------

TEST_F(Seeking, RenderFitsTheAnimationCentredIntoTheRectangle) {
    ASSERT_TRUE(bar);
    org_brondel_skia_skottie_Animation__1nSeekFrame(bar.get(), 30, 0);

    HostCanvas half(100, 100);
    org_brondel_skia_skottie_Animation__1nRender(bar.get(), half.canvas(), 0, 0, 50, 50, 0);
    // Scaled by one half: the bar covers 15 to 35 across and 20 to 30 down.
    EXPECT_TRUE(hasPixels(half, {{16, 21, kRed}, {34, 29, kRed}, {13, 25, kClear}, {37, 25, kClear},
                                 {25, 18, kClear}, {25, 32, kClear}, {65, 50, kClear}}));

    HostCanvas wide(200, 100);
    // The 200 x 100 rectangle keeps scale 1 and leaves 50 spare on each side. The bar at 30 to 70
    // therefore lands on 80 to 120.
    org_brondel_skia_skottie_Animation__1nRender(bar.get(), wide.canvas(), 0, 0, 200, 100, 0);
    // The square animation keeps its scale and is centred: it spans 50 to 150.
    EXPECT_TRUE(hasPixels(wide, {{81, 50, kRed}, {119, 50, kRed}, {78, 50, kClear}, {122, 50, kClear}}));
}

TEST_F(Seeking, RenderClipsToTheAnimationsBoundsUnlessTheFlagSaysNot) {
    ASSERT_TRUE(bar);
    org_brondel_skia_skottie_Animation__1nSeekFrame(bar.get(), 0, 0);
    // At frame 0 the bar covers -10 to 30; drawn at x = 50 that is 40 to 80 on the canvas.
    struct Case {
        int32_t flags;
        uint32_t outside;
    };
    // Only flag 0x02 lets the bar show outside the destination rectangle; 0x01 alone changes
    // nothing here. Pixels 41 and 48 are left of x = 50, so they are red only when clipping is
    // off. Pixel 82 is past the bar's right end at 80 in every case.
    for (Case c : {Case{0, kClear}, Case{0x01, kClear}, Case{0x02, kRed}, Case{0x03, kRed}}) {
        SCOPED_TRACE(c.flags);
        HostCanvas target(200, 100);
        org_brondel_skia_skottie_Animation__1nRender(bar.get(), target.canvas(), 50, 0, 150, 100, c.flags);
        EXPECT_TRUE(hasPixels(target, {{41, 50, c.outside}, {48, 50, c.outside}, {52, 50, kRed}, {78, 50, kRed},
                                       {82, 50, kClear}}));
    }
}

// --- Damage ----------------------------------------------------------------------------------

TEST_F(Seeking, SeekReportsTheDamageInTheAnimationsCoordinates) {
    ASSERT_TRUE(bar);
    Owned damage = controller();
    org_brondel_skia_skottie_Animation__1nSeekFrame(bar.get(), 0, 0);
    org_brondel_skia_skottie_Animation__1nSeekFrame(bar.get(), 30, damage.get());
    // Where the bar was (-10 to 30) joined with where it is now (30 to 70).
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{-10, 40, 70, 60}));

    // Damage accumulates over seeks until a reset.
    org_brondel_skia_skottie_Animation__1nSeekFrameTime(bar.get(), 1.5f, damage.get());
    // 1.5 s is frame 45, where the centre is 10 + 80 × 45 / 60 = 70. The bar spans 50 to 90, so
    // the union's right edge grows to 90.
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{-10, 40, 90, 60}));
    org_brondel_skia_sksg_InvalidationController_nReset(damage.get());
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{0, 0, 0, 0}));

    // A seek that changes nothing damages nothing.
    org_brondel_skia_skottie_Animation__1nSeek(bar.get(), 0.75f, damage.get());
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{0, 0, 0, 0}));
}

TEST(InvalidationController, CollectsTheUnionOfNonEmptyRectanglesUntilReset) {
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Owned damage = controller();
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{0, 0, 0, 0}));

    const float nan = std::nanf("");
    // Each rectangle is empty: zero width, zero height, right before left, or a NaN edge. None of
    // them may widen the bounds.
    const float empty[][4] = {{10, 10, 10, 20}, {10, 10, 20, 10}, {20, 10, 10, 20}, {nan, 0, 10, 10},
                              {0, 0, 10, nan}};
    for (const auto& r : empty) {
        org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), r[0], r[1], r[2], r[3], identity);
    }
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{0, 0, 0, 0}));

    org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), 10, 20, 30, 40, identity);
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{10, 20, 30, 40}));
    // The union with (10, 20, 30, 40) takes left -5 and bottom 50 from the new rectangle, and top
    // 20 and right 30 from the old.
    org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), -5, 25, 15, 50, identity);
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{-5, 20, 30, 50}));
    org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), 0, 0, 100, 100, nullptr);
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{-5, 0, 100, 100})) << "no matrix is the identity";

    org_brondel_skia_sksg_InvalidationController_nReset(damage.get());
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{0, 0, 0, 0}));
    org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), 1, 2, 3, 4, identity);
    EXPECT_EQ(boundsOf(damage), (std::vector<float>{1, 2, 3, 4}));
}

TEST(InvalidationController, MatrixMapsTheRectangleToItsBoundingBox) {
    struct Case {
        const char* name;
        // Row-major 3 x 3: x' = m0·x + m1·y + m2 and y' = m3·x + m4·y + m5.
        float matrix[9];
        std::vector<float> bounds;
    };
    // Take (10, 20, 20, 30). Scaling by 2 and moving by (5, -5) gives x 25 to 45 and y 35 to 55.
    // The quarter turn sends x' = -y to -30 to -20 and y' = x to 10 to 20.
    const Case cases[] = {
            {"scale 2, translate 5, -5", {2, 0, 5, 0, 2, -5, 0, 0, 1}, {25, 35, 45, 55}},
            {"quarter turn", {0, -1, 0, 1, 0, 0, 0, 0, 1}, {-30, 10, -20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owned damage = controller();
        org_brondel_skia_sksg_InvalidationController_nInvalidate(damage.get(), 10, 20, 20, 30, c.matrix);
        EXPECT_EQ(boundsOf(damage), c.bounds);
    }
}

// --- Builders and the logger -----------------------------------------------------------------

class AnimationBuilderTest : public tramu_test::CallbackTest {
protected:
    // One log call as the host saw it through the getters while it ran.
    struct Message {
        int32_t level;
        std::string text;
        // hasJson is false when the getter returned handle 0, and json is then left empty.
        bool hasJson;
        std::string json;
    };

    // A logger whose callback records every message; the test holds one reference, and a builder
    // may hold more.
    Ref logger{org_brondel_skia_skottie_Logger__1nMake()};
    // The raw handle, copied once, so the callback and expectResting can query the logger through
    // its getters.
    const int64_t self = logger.get();
    std::vector<Message> messages;
    // Everything is read inside the callback, because the getters show a message only while a log
    // call runs. Afterwards they are back in the resting state.
    int64_t onLog = host().onVoid([this] {
        const int64_t json = org_brondel_skia_skottie_Logger__1nGetLogJson(self);
        messages.push_back({org_brondel_skia_skottie_Logger__1nGetLogLevel(self),
                            managedText(org_brondel_skia_skottie_Logger__1nGetLogMessage(self)), json != 0,
                            json ? managedText(json) : ""});
    });

    // Binds onLog to the logger. Members initialise in declaration order, so logger, self and
    // onLog already exist here.
    AnimationBuilderTest() { org_brondel_skia_skottie_Logger__1nInit(self, onLog); }

    void TearDown() override {
        // The test's reference goes before CallbackTest's own teardown, so the logger's release,
        // and with it the callback's, happens first.
        logger.reset();
        CallbackTest::TearDown();
    }

    // Between log calls the logger shows its resting state.
    void expectResting() const {
        EXPECT_EQ(managedText(org_brondel_skia_skottie_Logger__1nGetLogMessage(self)), "");
        EXPECT_EQ(org_brondel_skia_skottie_Logger__1nGetLogJson(self), 0);
        EXPECT_EQ(org_brondel_skia_skottie_Logger__1nGetLogLevel(self), kError);
    }
};

TEST_F(AnimationBuilderTest, OneBuilderBuildsFromStringFileAndDataAgainAndAgain) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    // A font manager of 0 is accepted, and every build below still succeeds.
    org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), 0);
    const std::string json = fileText(kSlidingBar);
    Owned data = dataOf(json);
    // Two rounds show that one builder can be reused. Every build succeeds and nothing is logged.
    for (int round = 0; round < 2; ++round) {
        Owned made[] = {
                animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), json.c_str())),
                animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(b.get(), kSlidingBar)),
                animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(b.get(), data.get())),
        };
        for (const Owned& a : made) {
            ASSERT_TRUE(a);
            EXPECT_EQ(org_brondel_skia_skottie_Animation__1nGetOutPoint(a.get()), 60.0f);
        }
    }
    EXPECT_TRUE(messages.empty());
}

// Skottie hands the builder's logger to each animation it builds; the host's builder keeps its own.
TEST_F(AnimationBuilderTest, FailuresAfterASuccessfulBuildAreStillLogged) {
    const std::string json = fileText(kSlidingBar);
    Owned data = dataOf(json);
    struct Route {
        const char* name;
        std::function<int64_t(int64_t)> build;
    };
    const Route routes[] = {
            {"string",
             [&](int64_t b) { return org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b, json.c_str()); }},
            {"file",
             [](int64_t b) { return org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(b, kSlidingBar); }},
            {"data",
             [&](int64_t b) { return org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(b, data.get()); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        messages.clear();
        Owned b = builder();
        org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
        // The built animation is a temporary that is gone by the end of this line. The count below
        // is therefore the test's reference plus the builder's.
        EXPECT_TRUE(animation(route.build(b.get())));
        EXPECT_EQ(refCount(logger.get()), 2) << "the builder's reference outlives the animation";
        EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{ not json"), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Failed to parse JSON input.\n");
        // A success in between does not stop the next failure from reaching the same logger.
        EXPECT_TRUE(animation(route.build(b.get())));
        EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{"), 0);
        EXPECT_EQ(messages.size(), 2u);
    }
}

TEST_F(AnimationBuilderTest, InvalidJsonIsLoggedOnceAsAnErrorWithoutJson) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    expectResting();
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{ not json"), 0);
    ASSERT_EQ(messages.size(), 1u);
    // One message and one host call show that the failure is not logged twice.
    EXPECT_EQ(host().calls(onLog), 1);
    EXPECT_EQ(messages[0].level, kError);
    EXPECT_EQ(messages[0].text, "Failed to parse JSON input.\n");
    EXPECT_FALSE(messages[0].hasJson);
    expectResting();
}

TEST_F(AnimationBuilderTest, MessagesAboutAPartOfTheAnimationCarryItsJson) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    // A minimal animation with one shape layer, whose only shape has an unknown type.
    const char* const json = R"({"v": "5.7.4", "fr": 30, "ip": 0, "op": 10, "w": 10, "h": 10,
                                 "layers": [{"ty": 4, "ip": 0, "op": 10, "st": 0, "ks": {},
                                             "shapes": [{"ty": "zz"}]}]})";
    Owned a = animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), json));
    EXPECT_TRUE(a) << "an unknown shape is skipped";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Unknown shape.");
    EXPECT_TRUE(messages[0].hasJson);
    // The JSON carried is the offending value itself, quotes included, not the whole shape.
    EXPECT_EQ(messages[0].json, "\"zz\"");
    expectResting();
}

TEST_F(AnimationBuilderTest, NoDataAndUnreadableFilesGiveNull) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(b.get(), 0), 0);
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(b.get(), TRAMU_TEST_DATA_DIR "/missing.json"),
              0);
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), nullptr), 0);
    // These inputs may or may not log, so only the level of whatever arrives is checked.
    for (const Message& m : messages) EXPECT_EQ(m.level, kError) << m.text;
    expectResting();
}

TEST_F(AnimationBuilderTest, NullLoggerSilencesTheBuilderAndDropsItsReference) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    EXPECT_EQ(refCount(logger.get()), 2);
    // Setting 0 drops the builder's reference at once, from 2 back to the test's 1.
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), 0);
    EXPECT_EQ(refCount(logger.get()), 1);
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{"), 0);
    EXPECT_EQ(host().calls(onLog), 0);
}

// The builder's reference keeps the logger, and so the host's callback, alive.
TEST_F(AnimationBuilderTest, CallbackIsReleasedOnceWhenTheLastReferenceGoes) {
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    logger.reset();
    // After the test's own reference is gone, the builder's reference keeps the callback alive,
    // and a failure still reaches it.
    EXPECT_FALSE(host().released(onLog));
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{"), 0);
    EXPECT_EQ(host().calls(onLog), 1);
    b.reset();
    // Freeing the builder drops the last reference, and the callback is released exactly once.
    EXPECT_EQ(host().releases(onLog), 1);
}

TEST_F(AnimationBuilderTest, InitAgainSwapsInTheNewCallbackAndReleasesTheOld) {
    int laterCalls = 0;
    const int64_t later = host().onVoid([&] { ++laterCalls; });
    // Initialising again releases the old callback at once, while the new one stays held.
    org_brondel_skia_skottie_Logger__1nInit(logger.get(), later);
    EXPECT_EQ(host().releases(onLog), 1);
    EXPECT_FALSE(host().released(later));

    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), logger.get());
    EXPECT_EQ(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), "{"), 0);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(host().calls(onLog), 0);
    b.reset();
    logger.reset();
    EXPECT_EQ(host().releases(later), 1);
    // Once the builder and the test's reference are both gone, the new callback is released once
    // and the old one is not released again.
    EXPECT_EQ(host().releases(onLog), 1);
}

TEST_F(AnimationBuilderTest, BuilderKeepsItsOwnReferenceToTheFontManager) {
    Ref fonts(org_brondel_skia_FontMgr__1nDefault());
    ASSERT_TRUE(fonts);
    Owned b = builder();
    org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), fonts.get());
    // The count is 2: the test's reference and the builder's.
    EXPECT_EQ(refCount(fonts.get()), 2);
    org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), 0);
    EXPECT_EQ(refCount(fonts.get()), 1);
    org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), fonts.get());
    b.reset();
    // The builder held the second setting's reference and dropped it when freed, so the count is
    // back to 1.
    EXPECT_EQ(refCount(fonts.get()), 1);
}

// A text animation's first frame drawn on 100 x 60.
void renderFirstFrame(int64_t animation, const HostCanvas& target) {
    // Progress 0 is the first frame. The 100 x 60 destination matches the text fixtures, so they
    // draw at scale 1.
    org_brondel_skia_skottie_Animation__1nSeek(animation, 0, 0);
    org_brondel_skia_skottie_Animation__1nRender(animation, target.canvas(), 0, 0, 100, 60, 0);
}

// How many pure blue pixels the blue-text animation's first frame draws on 100 x 60; 0 without one.
int bluePixelsOfFirstFrame(int64_t animation) {
    // Only pixels exactly 0xFF0000FF count, so anti-aliased glyph edges are left out. A null
    // animation gives 0, which fails the callers' checks for more than 100.
    if (!animation) return 0;
    HostCanvas target(100, 60);
    renderFirstFrame(animation, target);
    int blue = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) blue += target.pixel(x, y) == 0xFF0000FF;
    }
    return blue;
}

// The pixels of a text animation's first frame; none without an animation.
std::vector<uint8_t> firstFrame(const Owned& animation) {
    if (!animation) return {};
    HostCanvas target(100, 60);
    renderFirstFrame(animation.get(), target);
    return target.rgba();
}

// Text layers are set with the host's font manager, or with the system's fonts when it gives none
// (or clears its own).
TEST_F(AnimationBuilderTest, TextIsDrawnWithTheHostsOrTheSystemsFonts) {
    // In the case without fonts, a manager is set and then cleared, to show that clearing also
    // falls back to the system's fonts.
    for (bool withFonts : {false, true}) {
        SCOPED_TRACE(withFonts);
        messages.clear();
        Owned b = builder();
        // self is the raw logger handle, so any message logged while loading or setting text lands
        // in messages.
        org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(b.get(), self);
        Ref fonts(org_brondel_skia_FontMgr__1nDefault());
        org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), fonts.get());
        if (!withFonts) org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(b.get(), 0);
        Owned text = animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(b.get(), kBlueText));
        EXPECT_GT(bluePixelsOfFirstFrame(text.get()), 100);
        EXPECT_TRUE(messages.empty());
    }
}

TEST(Animation, PlainMakersSetTextWithTheSystemsFonts) {
    Owned text = animation(org_brondel_skia_skottie_Animation__1nMakeFromFile(kBlueText));
    EXPECT_GT(bluePixelsOfFirstFrame(text.get()), 100);
}

// Many writers store a character beyond U+FFFF as an escaped surrogate pair; read escape by
// escape, the pair would be two unpaired surrogates, drawn as two missing-glyph boxes.
TEST(Animation, EveryMakerDrawsAnEscapedSurrogatePairAsTheCharacterItPairsInto) {
    const std::string escaped = fileText(kEscapedSmiley);
    // The fixture must hold the escaped pair, or the replacements below would fail.
    ASSERT_NE(escaped.find(kEscapedPair), std::string::npos);
    // Returns a copy of the fixture with the escaped pair swapped for the given text.
    const auto withText = [&](const std::string& text) {
        return std::string(escaped).replace(escaped.find(kEscapedPair), kEscapedPair.size(), text);
    };
    const auto fromString = [](const std::string& json) {
        return firstFrame(animation(org_brondel_skia_skottie_Animation__1nMakeFromString(json.c_str())));
    };
    // The reference frame: the same character written directly as UTF-8.
    const std::vector<uint8_t> smiley = fromString(withText("\xF0\x9F\x98\x80"));
    ASSERT_FALSE(smiley.empty());
    EXPECT_NE(fromString(withText("\\ude00\\ud83d")), smiley) << "two lone surrogates draw something else";
    EXPECT_NE(fromString(withText("")), smiley) << "no text draws something else";

    Owned data = dataOf(escaped);
    Owned b = builder();
    // Hex digits in upper case must decode the same way as the fixture's lower-case ones.
    const std::string upperCase = withText("\\uD83D\\uDE00");
    struct Route {
        const char* name;
        Owned made;
    };
    // All seven animations are built before any is checked. Builder b has no logger or font
    // manager set.
    const Route routes[] = {
            {"string", animation(org_brondel_skia_skottie_Animation__1nMakeFromString(escaped.c_str()))},
            {"file", animation(org_brondel_skia_skottie_Animation__1nMakeFromFile(kEscapedSmiley))},
            {"data", animation(org_brondel_skia_skottie_Animation__1nMakeFromData(data.get()))},
            {"builder, string",
             animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(b.get(), escaped.c_str()))},
            {"builder, file",
             animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(b.get(), kEscapedSmiley))},
            {"builder, data",
             animation(org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(b.get(), data.get()))},
            {"upper-case hex", animation(org_brondel_skia_skottie_Animation__1nMakeFromString(upperCase.c_str()))},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        EXPECT_EQ(firstFrame(route.made), smiley);
    }
}

TEST(Logger, LoggerWithoutACallbackReleasesNothing) {
    // Clears the host's records, so the release log below reflects only this test.
    tramu_test::Host::get().reset();
    Ref logger(org_brondel_skia_skottie_Logger__1nMake());
    EXPECT_EQ(refCount(logger.get()), 1);
    EXPECT_EQ(org_brondel_skia_skottie_Logger__1nGetLogLevel(logger.get()), kError);
    EXPECT_EQ(org_brondel_skia_skottie_Logger__1nGetLogJson(logger.get()), 0);
    logger.reset();
    // The logger was never initialised, so it had no callback, and destroying it releases nothing
    // on the host.
    EXPECT_TRUE(tramu_test::Host::get().releaseLog().empty());
}

}  // namespace
