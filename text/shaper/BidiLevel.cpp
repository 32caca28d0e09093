/*
 * Turns ICU's two default paragraph levels into 0 or 1 with one pass over the UTF-8 text. It
 * counts isolate nesting, so strong characters inside isolates do not decide the direction.
 */
#include "text/shaper/BidiLevel.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "src/core/SkUTF.h"

namespace tramu {

uint8_t resolveBidiLevel(const char* utf8, size_t utf8Bytes, uint8_t level) {
    // Explicit levels pass through unchanged, e.g. 2 stays 2.
    if (level != UBIDI_DEFAULT_LTR && level != UBIDI_DEFAULT_RTL) return level;
    const char* end = utf8 + utf8Bytes;
    int isolates = 0;
    for (const char* p = utf8; p < end;) {
        switch (u_charDirection(SkUTF::NextUTF8WithReplacement(&p, end))) {
            case U_LEFT_TO_RIGHT:
                if (isolates == 0) return 0;
                break;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                if (isolates == 0) return 1;
                break;
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
                // Example: with 0xFE, text RLI "abc" PDI followed by Hebrew skips "abc" at depth 1
                // and returns 1 at the Hebrew letter.
                ++isolates;
                break;
            case U_POP_DIRECTIONAL_ISOLATE:
                // An unmatched PDI is ignored, so the depth never drops below zero.
                if (isolates > 0) --isolates;
                break;
            case U_BLOCK_SEPARATOR:  // the first paragraph ends without a strong character
                return level & 1;
            default:
                break;
        }
    }
    // 0xFE & 1 gives 0 and 0xFF & 1 gives 1, as for the block-separator case.
    return level & 1;
}

}  // namespace tramu
