// The JSON the animation makers hand to skottie: escaped surrogate pairs inside strings are joined
// into their UTF-8 bytes, and everything else is left alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "graphics/skottie/animation_json.h"

using namespace tramu;

namespace {

constexpr const char* kUnchanged = nullptr;

// The input in a heap block of its exact size, so that a read past its end is an error under the
// address sanitizer (a std::string would have its terminator there).
std::optional<std::string> joined(const std::string& json) {
    const std::unique_ptr<char[]> exact(new char[json.size()]);
    std::memcpy(exact.get(), json.data(), json.size());
    return joinEscapedSurrogatePairs({exact.get(), json.size()});
}

TEST(JoinEscapedSurrogatePairs, JoinsPairsInsideStringsOnly) {
    struct Case {
        const char* name;
        const char* json;
        const char* expected;  // kUnchanged: the input is handed on as it is
    };
    const Case cases[] = {
            {"no escapes", R"({"t": "HH"})", kUnchanged},
            {"other escapes", R"({"t": "\n\u0041\u00e9\"\\"})", kUnchanged},
            {"a pair", R"({"t": "\ud83d\ude00"})", "{\"t\": \"\xF0\x9F\x98\x80\"}"},
            {"upper-case hex", R"(["\uD83D\uDE00"])", "[\"\xF0\x9F\x98\x80\"]"},
            {"mixed-case hex", R"(["\uD83d\udE00"])", "[\"\xF0\x9F\x98\x80\"]"},
            {"first and last pairs", R"(["\ud800\udc00\udbff\udfff"])", "[\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"]"},
            {"pairs in keys and values", R"({"\ud83d\ude00a": "b\ud83d\ude00"})",
             "{\"\xF0\x9F\x98\x80" "a\": \"b\xF0\x9F\x98\x80\"}"},
            {"an escaped quote before a pair", R"(["\"\ud83d\ude00"])", "[\"\\\"\xF0\x9F\x98\x80\"]"},
            {"an escaped backslash before u", R"(["\\ud83d\\ude00"])", kUnchanged},
            {"an escaped backslash, then a pair", R"(["\\\ud83d\ude00"])", "[\"\\\\\xF0\x9F\x98\x80\"]"},
            {"an escaped backslash before the low half", R"(["\ud83d\\ude00"])", kUnchanged},
            {"a pair split across a string end", R"(["\ud83d", "\ude00"])", kUnchanged},
            {"a pair split by the string's end", R"(["\ud83d"\ude00])", kUnchanged},
            {"a lone high surrogate", R"(["\ud83d", "\ud83dx", "\ud83d\u0041"])", kUnchanged},
            {"a lone low surrogate", R"(["\ude00", "x\ude00"])", kUnchanged},
            {"halves in the wrong order", R"(["\ude00\ud83d"])", kUnchanged},
            {"two high halves, then a low one", R"(["\ud83d\ud83d\ude00"])", "[\"\\ud83d\xF0\x9F\x98\x80\"]"},
            {"not hex", R"(["\ud83g\ude00", "\ud83d\ude0g", "\ud83d\u+e00"])", kUnchanged},
            {"a pair outside strings", R"({\ud83d\ude00: 1})", kUnchanged},
            {"a pair after a string", R"(["a" \ud83d\ude00])", kUnchanged},
            {"a pair after a string, then one in a string", R"(["a" \ud83d\ude00 "\ud83d\ude00"])",
             "[\"a\" \\ud83d\\ude00 \"\xF0\x9F\x98\x80\"]"},
            {"a pair in an unclosed string", R"(["\ud83d\ude00)", "[\"\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> result = joined(c.json);
        if (!c.expected) {
            EXPECT_FALSE(result) << *result;
        } else {
            ASSERT_TRUE(result);
            EXPECT_EQ(*result, c.expected);
        }
    }
}

// Every cut of an escaped pair at the end of the input is read up to its last byte and no further.
TEST(JoinEscapedSurrogatePairs, InputCutInsideAPairIsLeftAsItIs) {
    const std::string whole = R"(["\ud83d\ude00)";
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(joined(whole.substr(0, length)));
    }
    EXPECT_TRUE(joined(whole));
}

TEST(JoinEscapedSurrogatePairs, ManyPairsAndBackslashesInOneString) {
    const std::string smiley = "\xF0\x9F\x98\x80";
    std::string json = "[\"", expected = "[\"";
    for (int i = 0; i < 10000; ++i) {
        json += "\\ud83d\\ude00\\\\";
        expected += smiley + "\\\\";
    }
    const std::optional<std::string> result = joined(json + "\"]");
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expected + "\"]");
}

}  // namespace
