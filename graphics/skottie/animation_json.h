// The JSON every animation maker hands to skottie. Skottie's JSON reader turns each \uXXXX escape
// into a character of its own, so an escaped surrogate pair (how many writers store an emoji)
// became two unpaired surrogates, which text layers draw as two missing-glyph boxes. The makers
// join such pairs first; JSON without them is read in place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "include/core/SkData.h"
#include "modules/skottie/include/Skottie.h"

namespace tramu {

// The JSON with every escaped surrogate pair inside a string (a high-surrogate escape right
// before a low-surrogate one, hex digits in either case) written as the UTF-8 bytes of the
// character it pairs into; nothing when there is no such pair. Lone surrogate escapes and text
// outside strings stay as they are. Any bytes are safe: malformed JSON is left for skottie to
// reject.
std::optional<std::string> joinEscapedSurrogatePairs(std::string_view json);

// The builds, which take the builder's logger into the animation as skottie's own do. Data is read
// where it is, kept alive by the reference the build holds; no data is no bytes. A file that
// cannot be read gives null without a message, as skottie's file build does.
sk_sp<skottie::Animation> buildFromJson(skottie::Animation::Builder&& builder, const char* json, size_t length);
sk_sp<skottie::Animation> buildFromData(skottie::Animation::Builder&& builder, sk_sp<const SkData> data);
sk_sp<skottie::Animation> buildFromFile(skottie::Animation::Builder&& builder, const char* path);

}  // namespace tramu
