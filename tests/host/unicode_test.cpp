// ICU's code-point properties through the C interface, as tables of ICU's own values.
#include <gtest/gtest.h>

#include "tramu/unicode.h"

namespace {

TEST(Unicode, CharDirection) {
    // ICU's UCharDirection values.
    struct Case { int32_t codePoint, direction; };
    for (Case c : {Case{'A', 0 /* left to right */}, Case{0x05D0, 1 /* right to left */},
                   Case{'1', 2 /* European number */}, Case{0x0660, 5 /* Arabic number */},
                   Case{' ', 9 /* white space */}, Case{'!', 10 /* other neutral */},
                   Case{0x0627, 13 /* right to left Arabic */}, Case{0x0301, 17 /* non-spacing mark */}}) {
        EXPECT_EQ(org_brondel_skia_icu_Unicode__1nCharDirection(c.codePoint), c.direction) << std::hex << c.codePoint;
    }
}

TEST(Unicode, BinaryProperties) {
    // ICU's UProperty values.
    constexpr int32_t kAlphabetic = 0, kWhiteSpace = 31, kEmoji = 57, kExtendedPictographic = 64;
    struct Case { int32_t codePoint, property; uint8_t has; };
    for (Case c : {Case{'A', kAlphabetic, 1}, Case{'1', kAlphabetic, 0}, Case{' ', kWhiteSpace, 1},
                   Case{'x', kWhiteSpace, 0}, Case{0x1F600, kEmoji, 1}, Case{0x1F600, kExtendedPictographic, 1},
                   Case{'A', kExtendedPictographic, 0}}) {
        EXPECT_EQ(org_brondel_skia_icu_Unicode__1nCodePointHasBinaryProperty(c.codePoint, c.property), c.has)
                << std::hex << c.codePoint << " " << std::dec << c.property;
    }
}

TEST(Unicode, PropertiesBeyondTheBinaryOnesAreFalse) {
    for (int32_t property : {75, 1000, 0x1000 /* UCHAR_BIDI_CLASS, an enumerated one */, -1}) {
        for (int32_t codePoint : {0x41, 0x20, 0x1F600}) {
            EXPECT_EQ(org_brondel_skia_icu_Unicode__1nCodePointHasBinaryProperty(codePoint, property), 0)
                    << property << " " << codePoint;
        }
    }
}

}  // namespace
