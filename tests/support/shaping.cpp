/*
 * Wraps the shaping exports for tests. Strings, fonts, a shaper over the default font manager, and
 * text lines are held as Owned handles with their finalisers. shapeLine makes a fresh shaper and
 * managed string on each call and returns the shaped line. readLine copies a line's glyphs,
 * positions, run positions and break data into plain vectors.
 */
#include "support/shaping.h"

#include "support/fonts.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/interop.h"
#include "tramu/shaper.h"
#include "tramu/textblob.h"
#include "tramu/textline.h"

namespace tramu_test {

Owned managedString(const char* utf8) {
    return Owned(org_brondel_skia_ManagedString__1nMake(utf8), org_brondel_skia_ManagedString__1nGetFinalizer());
}

Owned fontOf(int64_t typeface, float size) {
    return Owned(org_brondel_skia_Font__1nMakeTypefaceSize(typeface, size), org_brondel_skia_Font__1nGetFinalizer());
}

Owned harfBuzzShaper() {
    // The manager's Ref is dropped when the function returns, after the shaper has been made from
    // it.
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    return Owned(org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(manager.get()),
                 org_brondel_skia_shaper_Shaper__1nGetFinalizer());
}

Owned ownLine(int64_t line) { return Owned(line, org_brondel_skia_TextLine__1nGetFinalizer()); }
Owned ownRunIterator(int64_t iterator) {
    return Owned(iterator, org_brondel_skia_shaper_ManagedRunIterator__1nGetFinalizer());
}

std::string familyOfFont(int64_t font) {
    // The typeface handle from the font is held in a Ref, so it is released once its family has
    // been read.
    Ref typeface(org_brondel_skia_Font__1nGetTypeface(font));
    return familyOf(typeface.get());
}

LineContents readLine(int64_t line) {
    LineContents c;
    // Each count is read and its vector resized before the fill call, so every export writes into
    // storage of the size it reported.
    c.glyphs.resize(static_cast<size_t>(org_brondel_skia_TextLine__1nGetGlyphsLength(line)));
    org_brondel_skia_TextLine__1nGetGlyphs(line, c.glyphs.data());
    // Positions hold two values per glyph.
    c.positions.resize(2 * c.glyphs.size());
    org_brondel_skia_TextLine__1nGetPositions(line, c.positions.data());
    c.runPositions.resize(static_cast<size_t>(org_brondel_skia_TextLine__1nGetRunPositionsCount(line)));
    org_brondel_skia_TextLine__1nGetRunPositions(line, c.runPositions.data());
    c.breakPositions.resize(static_cast<size_t>(org_brondel_skia_TextLine__1nGetBreakPositionsCount(line)));
    org_brondel_skia_TextLine__1nGetBreakPositions(line, c.breakPositions.data());
    c.breakOffsets.resize(static_cast<size_t>(org_brondel_skia_TextLine__1nGetBreakOffsetsCount(line)));
    org_brondel_skia_TextLine__1nGetBreakOffsets(line, c.breakOffsets.data());
    return c;
}

Owned shapeLine(const char* utf8, int64_t font, int32_t options) {
    Owned shaper = harfBuzzShaper();
    Owned text = managedString(utf8);
    // The shaper and the string are finalised on return, after the line has been made. The options
    // pass through unchanged.
    return ownLine(org_brondel_skia_shaper_Shaper__1nShapeLine(shaper.get(), text.get(), font, 0, nullptr, options));
}

}  // namespace tramu_test
