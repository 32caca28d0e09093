// Run iterators: Skia's script and bidi iterators, the library's font run iterator with its
// fallback rules, and iterators answered by the host, all driven through the native-iterator exports.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "support/callback_test.h"
#include "support/child.h"
#include "support/fonts.h"
#include "support/host_shaping.h"
#include "support/shaping.h"
#include "support/test_font.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/runiterator.h"
#include "tramu/shaper.h"

namespace {

using tramu_test::HostRunIterator;
using tramu_test::managedString;
using tramu_test::Owned;
using tramu_test::ownRunIterator;
using tramu_test::Ref;

constexpr int32_t tag(const char (&name)[5]) { return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3]; }

// Each run of an iterator: its end as a UTF-16 index and the current value the getter reads.
struct RunEnd {
    int32_t end;
    int32_t value;
    bool operator==(const RunEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RunEnd& run) { return out << "{" << run.end << ", " << run.value << "}"; }

// Consumes the iterator to its end through the native-iterator exports.
template <typename Getter>
std::vector<RunEnd> runs(int64_t iterator, int64_t text, Getter current) {
    std::vector<RunEnd> out;
    while (!org_brondel_skia_shaper_ManagedRunIterator__1nIsAtEnd(iterator) && out.size() < 100) {
        org_brondel_skia_shaper_ManagedRunIterator__1nConsume(iterator);
        out.push_back({org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(iterator, text),
                       current(iterator)});
    }
    return out;
}

std::vector<RunEnd> bidiRuns(const char* utf8, int32_t level) {
    Owned text = managedString(utf8);
    Owned bidi = ownRunIterator(org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(text.get(), level));
    return runs(bidi.get(), text.get(), org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel);
}

const char* const kSalam = "\u0633\u0644\u0627\u0645";  // four Arabic letters, 8 bytes

TEST(ScriptRunIterator, StartsUnknownAndSplitsByScript) {
    Owned text = managedString("abc \u03b1\u03b2\u03b3");
    Owned script = ownRunIterator(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(text.get()));
    EXPECT_EQ(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag(script.get()), tag("Zzzz"));
    EXPECT_EQ(org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(script.get(), text.get()), 0);
    EXPECT_EQ(runs(script.get(), text.get(), org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag),
              (std::vector<RunEnd>{{4, tag("Latn")}, {7, tag("Grek")}}));
}

TEST(BidiRunIterator, LevelsFollowTheParagraphLevel) {
    const std::string mixed = std::string("abc ") + kSalam + " def";
    const std::string arabicFirst = std::string(kSalam) + " abc";
    struct Case {
        std::string text;
        int32_t level;
        std::vector<RunEnd> expected;
    };
    const Case cases[] = {
            {mixed, 0, {{4, 0}, {8, 1}, {12, 0}}},
            {mixed, 1, {{3, 2}, {9, 1}, {12, 2}}},
            {mixed, 257, {{3, 2}, {9, 1}, {12, 2}}},  // only the low byte counts
            // ICU's default levels take the direction of the first strong character...
            {mixed, 0xFE, {{4, 0}, {8, 1}, {12, 0}}},
            {mixed, 0xFF, {{4, 0}, {8, 1}, {12, 0}}},
            {arabicFirst, 0xFE, {{5, 1}, {8, 2}}},
            // ...and their own direction when there is none.
            {".,", 0xFE, {{2, 0}}},
            {".,", 0xFF, {{2, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(bidiRuns(c.text.c_str(), c.level), c.expected) << c.text << " " << c.level;
}

TEST(BidiRunIterator, EndOfRunCountsSurrogatePairsAsTwoUnits) {
    // U+1D538 is 4 bytes and 2 UTF-16 units; the Arabic run starts after it and a space.
    EXPECT_EQ(bidiRuns((std::string("\U0001D538 ") + kSalam).c_str(), 0), (std::vector<RunEnd>{{3, 0}, {7, 1}}));
}

// --- The library's font run iterator -------------------------------------------------------------

class FontRunIteratorTest : public ::testing::Test {
protected:
    // The run ends (UTF-16) and, per run, whether it uses the primary font.
    std::vector<RunEnd> fontRuns(const std::string& utf8, int64_t primaryFont, int32_t options,
                                 int64_t fontMgr = 0) {
        Owned text = managedString(utf8.c_str());
        Owned iterator = ownRunIterator(
                org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text.get(), primaryFont, fontMgr, options));
        EXPECT_NE(iterator.get(), 0);
        const std::string primaryFamily = tramu_test::familyOfFont(primaryFont);
        return runs(iterator.get(), text.get(), [&](int64_t it) {
            Owned current(org_brondel_skia_shaper_FontMgrRunIterator__1nGetCurrentFont(it),
                          org_brondel_skia_Font__1nGetFinalizer());
            // The fallback keeps the primary font's size.
            EXPECT_EQ(org_brondel_skia_Font__1nGetSize(current.get()), 20.0f);
            return static_cast<int32_t>(tramu_test::familyOfFont(current.get()) == primaryFamily);
        });
    }

    static constexpr int32_t kPrimary = 1, kFallback = 0;
};

TEST_F(FontRunIteratorTest, TextThePrimaryFontCoversIsOneRun) {
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    EXPECT_EQ(fontRuns("Hello, world", sans.get(), 0), (std::vector<RunEnd>{{12, kPrimary}}));
}

TEST_F(FontRunIteratorTest, EmptyTextIsAtEndAtOnce) {
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    EXPECT_EQ(fontRuns("", sans.get(), 0), std::vector<RunEnd>{});
}

TEST_F(FontRunIteratorTest, ClusterGoesWholeToAFallbackThatCoversAllOfIt) {
    // The primary has the base letter e but not the combining acute accent.
    Ref partial = tramu_test::testTypeface("Partial", {'a', 'e'});
    Owned primary = tramu_test::fontOf(partial.get(), 20);
    EXPECT_EQ(fontRuns("ae\u0301a", primary.get(), 0),
              (std::vector<RunEnd>{{1, kPrimary}, {3, kFallback}, {4, kPrimary}}));
}

TEST_F(FontRunIteratorTest, SingleCharactersBothFontsHaveStayOnlyWhenTheirFlagIsSet) {
    // Cyrillic Zhe comes from a fallback; space, full stop, the soft hyphen (a format control)
    // and the combining acute are in both fonts, so without a rule that keeps them they go back
    // to the primary.
    Ref partial = tramu_test::testTypeface("Partial", {'a', ' ', '.', 0xAD, 0x301});
    Owned primary = tramu_test::fontOf(partial.get(), 20);
    struct Case {
        const char* text;
        int32_t options;
        std::vector<RunEnd> expected;
    };
    const std::vector<RunEnd> split = {{1, kPrimary}, {2, kFallback}, {3, kPrimary}, {4, kFallback}};
    const std::vector<RunEnd> kept = {{1, kPrimary}, {4, kFallback}};
    const Case cases[] = {
            {"a\u0416 \u0416", 0, split},
            {"a\u0416 \u0416", TRAMU_SHAPING_PUNCTUATION_STAYS, split},
            {"a\u0416 \u0416", TRAMU_SHAPING_WHITESPACE_STAYS, kept},
            {"a\u0416.\u0416", 0, split},
            {"a\u0416.\u0416", TRAMU_SHAPING_WHITESPACE_STAYS, split},
            {"a\u0416.\u0416", TRAMU_SHAPING_PUNCTUATION_STAYS, kept},
            {"a\u0416\u00AD\u0416", 0, kept},  // controls stay whatever the flags
            // A space with a combining accent is one cluster of two code points: no shortcut.
            {"a\u0416 \u0301\u0416", TRAMU_SHAPING_WHITESPACE_STAYS,
             {{1, kPrimary}, {2, kFallback}, {4, kPrimary}, {5, kFallback}}},
            {"a\u0416 \u0416", TRAMU_SHAPING_WHITESPACE_STAYS | TRAMU_SHAPING_DEFAULT_LTR | 8, kept},
    };
    for (const Case& c : cases) EXPECT_EQ(fontRuns(c.text, primary.get(), c.options), c.expected) << c.text << " " << c.options;
}

TEST_F(FontRunIteratorTest, WithoutAnyCoveringFontTheRunKeepsThePrimary) {
    Ref partial = tramu_test::testTypeface("Partial", {'a'});
    Owned primary = tramu_test::fontOf(partial.get(), 20);
    Ref empty(org_brondel_skia_FontMgr__1nEmpty());
    EXPECT_EQ(fontRuns("a\u0416a", primary.get(), 0, empty.get()), (std::vector<RunEnd>{{3, kPrimary}}));
    EXPECT_EQ(fontRuns("\u0416a", primary.get(), 0, empty.get()), (std::vector<RunEnd>{{2, kPrimary}}));
}

TEST_F(FontRunIteratorTest, MakerTakesItsOwnReferenceToTheManager) {
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 20);
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    Owned text = managedString("abc");
    const int32_t before = tramu_test::refCount(manager.get());
    Owned iterator = ownRunIterator(
            org_brondel_skia_shaper_FontMgrRunIterator__1nMake(text.get(), sans.get(), manager.get(), 0));
    EXPECT_EQ(tramu_test::refCount(manager.get()), before + 1);
    iterator.reset();
    EXPECT_EQ(tramu_test::refCount(manager.get()), before);
}

// --- Iterators answered by the host ------------------------------------------------------------

class HostRunIteratorTest : public tramu_test::CallbackTest {};

TEST_F(HostRunIteratorTest, RunEndsFromTheHostBecomeUtf8OffsetsAtConsume) {
    // a, e-acute, U+1F600, b: 1, 2, 4 and 1 bytes; 1, 1, 2 and 1 UTF-16 units. The native
    // getter turns the kept UTF-8 offset back into UTF-16, so an index inside the surrogate
    // pair comes back past it and one past the end comes back as the length.
    Owned text = managedString("a\u00e9\U0001F600b");
    HostRunIterator bidi(tramu_test::kBidiRuns, text.get(), {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {100, 0}});
    EXPECT_EQ(org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(bidi.get(), text.get()), 0);
    std::vector<int32_t> ends;
    for (const RunEnd& run : runs(bidi.get(), text.get(), [](int64_t) { return 0; })) ends.push_back(run.end);
    EXPECT_EQ(ends, (std::vector<int32_t>{2, 4, 4, 5, 5}));
    // One end-of-run call per consume; at-end asked anew each time.
    EXPECT_EQ(host().calls(bidi.onConsume()), 5);
    EXPECT_EQ(host().calls(bidi.onEndOfRun()), 5);
    EXPECT_EQ(host().calls(bidi.onAtEnd()), 6);
}

TEST_F(HostRunIteratorTest, CurrentValuesReachTheNativeGetters) {
    Owned text = managedString("abc");
    HostRunIterator bidi(tramu_test::kBidiRuns, text.get(), {{3, 257}});
    HostRunIterator script(tramu_test::kScriptRuns, text.get(), {{3, tag("Latn")}});
    Owned sans = tramu_test::fontFromFile(tramu_test::kDejaVuSans, 17);
    HostRunIterator font(tramu_test::kFontRuns, text.get(), {{3, sans.get()}});
    for (const HostRunIterator* it : {&bidi, &script, &font}) org_brondel_skia_shaper_ManagedRunIterator__1nConsume(it->get());

    EXPECT_EQ(org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel(bidi.get()), 1);
    EXPECT_EQ(org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag(script.get()), tag("Latn"));
    Owned copy(org_brondel_skia_shaper_FontMgrRunIterator__1nGetCurrentFont(font.get()),
               org_brondel_skia_Font__1nGetFinalizer());
    EXPECT_NE(copy.get(), sans.get());
    EXPECT_EQ(org_brondel_skia_Font__1nEquals(copy.get(), sans.get()), 1);
    // Asked once per request, never stored.
    org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel(bidi.get());
    EXPECT_EQ(host().calls(bidi.onCurrent()), 2);
}

TEST_F(HostRunIteratorTest, InitAgainReleasesEachReplacedHandleAndTheFinaliserTheRest) {
    Owned text = managedString("abc");
    Owned iterator(org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(tramu_test::kScriptRuns, text.get()),
                   org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer());
    auto handles = [&] {
        return std::vector<int64_t>{host().onVoid({}), host().onInt({}), host().onBoolean({}), host().onInt({})};
    };
    const std::vector<int64_t> first = handles(), second = handles();
    org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(iterator.get(), 3, first[0], first[1], first[2], first[3]);
    EXPECT_TRUE(host().releaseLog().empty());
    org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(iterator.get(), 3, second[0], second[1], second[2],
                                                                  second[3]);
    EXPECT_EQ(host().releaseLog(), first);  // consume, end of run, at end, current value
    iterator.reset();
    EXPECT_EQ(host().releaseLog(), (std::vector<int64_t>{first[0], first[1], first[2], first[3], second[2], second[1],
                                                         second[0], second[3]}));
}

TEST_F(HostRunIteratorTest, EveryKindIsFreedByEitherFinaliserWithoutCallingTheHost) {
    Owned text = managedString("abc");
    for (int32_t type : {1, 2, 3, 4}) {
        Owned(org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(type, text.get()),
              org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer());
        ownRunIterator(org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(type, text.get()));
    }
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer(), 0);
    EXPECT_TRUE(host().releaseLog().empty());
}

TEST(HostRunIteratorKinds, UnsupportedTypesEndTheProcess) {
    Owned text = managedString("abc");
    const int64_t valid = org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(2, text.get());
    Owned owned(valid, org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer());
    const std::function<void()> bodies[] = {
            [&] { org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(0, text.get()); },
            [&] { org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(5, text.get()); },
            [&] { org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(valid, -1, 0, 0, 0, 0); },
    };
    for (const auto& body : bodies) {
        const tramu_test::ChildOutcome outcome = tramu_test::runInChild(body);
        EXPECT_TRUE(outcome.signaled);
        EXPECT_EQ(outcome.signal, SIGABRT);
        EXPECT_EQ(outcome.out, "TODO: unsupported run iterator type\n");
    }
}

}  // namespace
