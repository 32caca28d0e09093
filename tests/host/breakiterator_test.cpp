// ICU break iterators through the C interface: boundaries of the four kinds over UTF-16 text,
// rule statuses, the done value, the iterator's own copy of its text, and the abort on a short
// rule-status array.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/owned.h"
#include "tramu/breakiterator.h"
#include "tramu/interop.h"

using namespace tramu_test;

namespace {

constexpr int32_t kCharacter = 0, kWord = 1, kLine = 2, kSentence = 3, kTitle = 4;
constexpr int32_t kDone = -1;
constexpr int32_t kIllegalArgumentError = 1;

const uint16_t* units(const std::u16string& text) { return reinterpret_cast<const uint16_t*>(text.data()); }

// An iterator with the text it works on; the iterator is finalised before its text.
struct Breaks {
    explicit Breaks(int32_t type, const char* locale = "en_US")
        : iterator(org_brondel_skia_BreakIterator__1nMake(type, locale, &status),
                   org_brondel_skia_BreakIterator__1nGetFinalizer()) {}

    // Hands the iterator a new text and frees the one it had.
    int32_t setText(const uint16_t* text, int32_t length) {
        int32_t textStatus = 77;
        const int64_t copy = org_brondel_skia_BreakIterator__1nSetText(iterator.get(), text, length, &textStatus);
        EXPECT_NE(copy, 0);
        this->text.emplace(copy, org_brondel_skia_U16String__1nGetFinalizer());
        return textStatus;
    }
    int32_t setText(const std::u16string& s) { return setText(units(s), static_cast<int32_t>(s.size())); }

    // Every boundary from the first, walking forward to the done value.
    std::vector<int32_t> forward() const {
        std::vector<int32_t> found{org_brondel_skia_BreakIterator__1nFirst(iterator.get())};
        for (int32_t at; (at = org_brondel_skia_BreakIterator__1nNext(iterator.get())) != kDone;) found.push_back(at);
        return found;
    }

    // The rule status at every boundary, walking forward from the first.
    std::vector<int32_t> statusesForward() const {
        std::vector<int32_t> found;
        for (int32_t at = org_brondel_skia_BreakIterator__1nFirst(iterator.get()); at != kDone;
             at = org_brondel_skia_BreakIterator__1nNext(iterator.get())) {
            found.push_back(org_brondel_skia_BreakIterator__1nGetRuleStatus(iterator.get()));
        }
        return found;
    }

    std::vector<int32_t> ruleStatuses() const {
        const int32_t count = org_brondel_skia_BreakIterator__1nGetRuleStatusesLen(iterator.get());
        std::vector<int32_t> values(count + 1, -7);
        org_brondel_skia_BreakIterator__1nGetRuleStatuses(iterator.get(), values.data(), count);
        EXPECT_EQ(values.back(), -7) << "wrote past the count";
        values.pop_back();
        return values;
    }

    int64_t get() const { return iterator.get(); }

    int32_t status = 77;
    std::optional<Owned> text;
    Owned iterator;
};

TEST(BreakIteratorMake, EveryTypeOpensForAnyLocaleAndUnknownTypesFail) {
    for (int32_t type : {kCharacter, kWord, kLine, kSentence, kTitle}) {
        for (const char* locale : {static_cast<const char*>(nullptr), "en_US", "", "th", "zz_ZZ"}) {
            Breaks breaks(type, locale);
            EXPECT_NE(breaks.get(), 0) << type << " " << (locale ? locale : "(null)");
            EXPECT_LE(breaks.status, 0) << type << " " << (locale ? locale : "(null)");
        }
    }
    for (int32_t type : {5, -1}) {
        Breaks breaks(type, nullptr);
        EXPECT_EQ(breaks.get(), 0) << type;
        EXPECT_EQ(breaks.status, kIllegalArgumentError) << type;
    }
}

TEST(BreakIterator, BoundariesOfEachKind) {
    struct Case {
        int32_t type;
        std::u16string text;
        std::vector<int32_t> boundaries;
    };
    const Case cases[] = {
            // a combining accent, a surrogate pair and CR LF each stay within one character
            {kCharacter, u"e\u0301x\U0001F600\r\n", {0, 2, 3, 5, 7}},
            {kWord, u"Hi, you!", {0, 2, 3, 4, 7, 8}},
            {kLine, u"The quick fox", {0, 4, 10, 13}},
            {kSentence, u"Hi. Bye! Ok?", {0, 4, 9, 12}},
    };
    for (const Case& c : cases) {
        Breaks breaks(c.type);
        ASSERT_LE(breaks.setText(c.text), 0);
        EXPECT_EQ(breaks.forward(), c.boundaries) << c.type;
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nLast(breaks.get()), c.boundaries.back()) << c.type;
        std::vector<int32_t> backward{c.boundaries.back()};
        for (int32_t at; (at = org_brondel_skia_BreakIterator__1nPrevious(breaks.get())) != kDone;) {
            backward.insert(backward.begin(), at);
        }
        EXPECT_EQ(backward, c.boundaries) << c.type;
    }
}

TEST(BreakIterator, WordQueriesOnAShortText) {
    Breaks breaks(kWord, nullptr);
    ASSERT_LE(breaks.setText(u"a b"), 0);
    EXPECT_EQ(breaks.forward(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nNext(breaks.get()), kDone);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nFollowing(breaks.get(), 1), 2);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nCurrent(breaks.get()), 2);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nPreceding(breaks.get(), 3), 2);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nFollowing(breaks.get(), 3), kDone);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nPreceding(breaks.get(), 0), kDone);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nIsBoundary(breaks.get(), 1), 1);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nCurrent(breaks.get()), 1);
}

TEST(BreakIterator, SurrogateHalvesAreNoCharacterBoundary) {
    Breaks breaks(kCharacter);
    ASSERT_LE(breaks.setText(u"\U0001F600\U0001F600"), 0);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nIsBoundary(breaks.get(), 1), 0);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nIsBoundary(breaks.get(), 2), 1);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nFollowing(breaks.get(), 1), 2);
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nPreceding(breaks.get(), 4), 2);
    // ICU moves an offset inside a pair back to the pair's start before looking further back.
    EXPECT_EQ(org_brondel_skia_BreakIterator__1nPreceding(breaks.get(), 3), 0);
}

// Lone and reversed surrogate halves, as hosts' strings hold them: every kind of iterator takes
// each as a character of its own, with the boundaries and rule statuses of U+FFFD in its place.
// The library repairs them on the way in, but the ICU of Debian 12 breaks them so by itself: this
// checks what the host sees, and there it passes without the repair too.
TEST(BreakIterator, UnpairedSurrogatesBreakAsReplacementCharacters) {
    struct Case {
        const char* name;
        std::u16string text, replaced;
    };
    const Case cases[] = {
            {"LoneHigh", {'a', 0xD83D, 'b', ' ', 'c'}, {'a', 0xFFFD, 'b', ' ', 'c'}},
            {"LoneLowFirst", {0xDC00, 'a', 'b'}, {0xFFFD, 'a', 'b'}},
            {"LoneHighLast", {'a', 'b', 0xD83D}, {'a', 'b', 0xFFFD}},
            {"Reversed", {'a', 0xDE00, 0xD83D, 'b'}, {'a', 0xFFFD, 0xFFFD, 'b'}},
            {"BeforeCombiningMarks", {'a', 0xD800, 0x0303, 0x0369, 'b'}, {'a', 0xFFFD, 0x0303, 0x0369, 'b'}},
            {"AroundAJoiner", {0xD83D, 0x200D, 0xDC00, '1'}, {0xFFFD, 0x200D, 0xFFFD, '1'}},
            {"BeforeASpacingMark", {0x0915, 0xDBFF, 0x093E, '.', ' ', 'B'}, {0x0915, 0xFFFD, 0x093E, '.', ' ', 'B'}},
            {"BetweenRegionalIndicators", {0xD83C, 0xDDEB, 0xD83C, 0xD83C, 0xDDF7, 0xDC00},
             {0xD83C, 0xDDEB, 0xFFFD, 0xD83C, 0xDDF7, 0xFFFD}},
            {"InThai", {0x0E01, 0x0E32, 0xDFFF, 0x0E19, 0x0E01}, {0x0E01, 0x0E32, 0xFFFD, 0x0E19, 0x0E01}},
            {"AmongDigitsAndIdeographs", {'4', 0xD800, '2', 0x4E2D, 0xDC00, 0x6587},
             {'4', 0xFFFD, '2', 0x4E2D, 0xFFFD, 0x6587}},
    };
    for (int32_t type : {kCharacter, kWord, kLine, kSentence, kTitle}) {
        for (const Case& c : cases) {
            Breaks breaks(type), replaced(type);
            ASSERT_LE(breaks.setText(c.text), 0) << c.name;
            ASSERT_LE(replaced.setText(c.replaced), 0) << c.name;
            EXPECT_EQ(breaks.forward(), replaced.forward()) << type << " " << c.name;
            EXPECT_EQ(breaks.statusesForward(), replaced.statusesForward()) << type << " " << c.name;
        }
    }
}

TEST(BreakIterator, EmptyAndUnsetTextHaveOnlyTheBoundaryZero) {
    Breaks unset(kLine);
    Breaks empty(kLine);
    EXPECT_EQ(empty.setText(nullptr, 0), 0);
    for (const Breaks* breaks : {&unset, &empty}) {
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nFirst(breaks->get()), 0);
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nLast(breaks->get()), 0);
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nNext(breaks->get()), kDone);
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nPrevious(breaks->get()), kDone);
    }
}

// ICU iterates the text in place: the iterator must work on its own copy, not on host memory.
TEST(BreakIterator, IteratesItsCopyAfterTheHostChangesOrFreesItsText) {
    Breaks breaks(kWord);
    std::u16string host = u"one two";
    ASSERT_LE(breaks.setText(host), 0);
    host.assign(host.size(), u'x');
    EXPECT_EQ(breaks.forward(), (std::vector<int32_t>{0, 3, 4, 7}));

    ASSERT_LE(breaks.setText(u"a, b"), 0);  // frees the first copy
    EXPECT_EQ(breaks.forward(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST(BreakIterator, RuleStatusesTellWordsFromSpaceAndHardFromSoftBreaks) {
    // ICU's rule-status ranges: words none 0-99, number 100-199, letter 200-299; lines soft
    // 0-99, hard 100-199.
    struct Case {
        int32_t type;
        std::u16string text;
        std::vector<int32_t> lowestStatusPerBoundary;  // after the first boundary
    };
    const Case cases[] = {
            {kWord, u"ab 42.", {200, 0, 100, 0}},
            {kLine, u"ab cd\nef", {0, 100, 0}},  // the end of the text is a soft break
    };
    for (const Case& c : cases) {
        Breaks breaks(c.type);
        ASSERT_LE(breaks.setText(c.text), 0);
        org_brondel_skia_BreakIterator__1nFirst(breaks.get());
        for (int32_t expected : c.lowestStatusPerBoundary) {
            const int32_t at = org_brondel_skia_BreakIterator__1nNext(breaks.get());
            ASSERT_NE(at, kDone);
            const std::vector<int32_t> statuses = breaks.ruleStatuses();
            ASSERT_GE(statuses.size(), 1u) << at;
            const int32_t status = org_brondel_skia_BreakIterator__1nGetRuleStatus(breaks.get());
            EXPECT_EQ(status, *std::max_element(statuses.begin(), statuses.end())) << at;
            EXPECT_EQ(status / 100 * 100, expected) << c.type << " at " << at;
        }
        EXPECT_EQ(org_brondel_skia_BreakIterator__1nNext(breaks.get()), kDone) << c.type;
    }
}

TEST(BreakIteratorDeathTest, AShortRuleStatusArrayEndsTheProcessWithTheAssertionLine) {
    Breaks breaks(kWord);
    ASSERT_LE(breaks.setText(u"ab"), 0);
    org_brondel_skia_BreakIterator__1nFollowing(breaks.get(), 0);
    ASSERT_GE(org_brondel_skia_BreakIterator__1nGetRuleStatusesLen(breaks.get()), 1);
    const ChildOutcome outcome = runInChild([&] {
        int32_t out[1];
        org_brondel_skia_BreakIterator__1nGetRuleStatuses(breaks.get(), out, 0);
    });
    EXPECT_TRUE(outcome.signaled);
    EXPECT_EQ(outcome.signal, SIGABRT);
    EXPECT_EQ(outcome.out, "ASSERTION FAILED: Failed to get rule statuses\n");
}

TEST(BreakIteratorDeathTest, ANegativeTextLengthEndsTheProcess) {
    Breaks breaks(kWord);
    const ChildOutcome outcome = runInChild([&] {
        int32_t status = 0;
        const uint16_t text[1] = {'a'};
        org_brondel_skia_BreakIterator__1nSetText(breaks.get(), text, -1, &status);
    });
    EXPECT_TRUE(outcome.signaled);
    EXPECT_EQ(outcome.signal, SIGABRT);
}

}  // namespace
