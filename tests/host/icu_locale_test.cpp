// ICU's locale functions: the default locale and its language tag.
#include <gtest/gtest.h>

#include <string>

#include "tramu/icu_locale.h"

namespace {

// Returns the tag ICU writes into a 64-byte buffer; a zero or negative length gives an empty
// string, and the caller's status carries any error.
std::string languageTag(const char* locale, int32_t* status) {
    char tag[64] = {};
    const int32_t length = uloc_toLanguageTag_tramu(locale, tag, sizeof tag, 0, status);
    return std::string(tag, length > 0 ? length : 0);
}

TEST(IcuLocale, LanguageTagsOfLocaleIds) {
    int32_t status = 0;
    const std::string ofDefault = languageTag(uloc_getDefault_tramu(), &status);
    // In ICU status, 0 is success and negative values are warnings, so anything above 0 is a
    // failure.
    ASSERT_LE(status, 0);
    ASSERT_FALSE(ofDefault.empty());
    struct Case { const char* locale; std::string tag; };
    for (const Case& c : {Case{"de_DE", "de-DE"}, Case{"", "und"}, Case{nullptr, ofDefault}}) {
        status = 0;
        EXPECT_EQ(languageTag(c.locale, &status), c.tag) << (c.locale ? c.locale : "null");
        EXPECT_LE(status, 0);
    }
}

}  // namespace
