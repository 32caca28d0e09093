/* Shapers, the shaping exports, and the native run iterators the host can drive by hand.
 * Text arrives as a ManagedString handle; iterators made over it keep pointers into it. */
#ifndef TRAMU_SHAPER_H
#define TRAMU_SHAPER_H

#include "tramu/api.h"

/* Bits of the options given to the blob and line shaping exports and the font run iterator maker. */
#define TRAMU_SHAPING_PUNCTUATION_STAYS 1 /* a single punctuation character stays in the font run */
#define TRAMU_SHAPING_WHITESPACE_STAYS 2  /* a single whitespace character stays in the font run */
#define TRAMU_SHAPING_DEFAULT_LTR 4       /* bidi default level 0xFE (left to right) instead of 0xFF */

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakePrimitive(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShaperDrivenWrapper(int64_t fontMgr);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(int64_t fontMgr);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeShapeDontWrapOrReorder(int64_t fontMgr);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMakeCoreText(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nMake(int64_t fontMgr);
/* features: featuresCount records of 4 int32 (tag, value, start, end). */
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nShapeBlob(int64_t shaper, int64_t text, int64_t font,
                                                               int32_t featuresCount, const void* features,
                                                               int32_t options, float width, float x, float y);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper__1nShapeLine(int64_t shaper, int64_t text, int64_t font,
                                                               int32_t featuresCount, const void* features,
                                                               int32_t options);
/* unused is not read. */
TRAMU_API(void) org_brondel_skia_shaper_Shaper__1nShape(int64_t shaper, int64_t text, int64_t fontIterator,
                                                        int64_t bidiIterator, int64_t scriptIterator,
                                                        int64_t languageIterator, int32_t featuresCount,
                                                        const void* features, int32_t unused, float width,
                                                        int64_t runHandler);

/* Any native run iterator, including the host iterators of tramu/runiterator.h. */
TRAMU_API(int64_t) org_brondel_skia_shaper_ManagedRunIterator__1nGetFinalizer(void);
TRAMU_API(void) org_brondel_skia_shaper_ManagedRunIterator__1nConsume(int64_t iterator);
/* The end of the current run as a UTF-16 index into text, the string the iterator runs over. */
TRAMU_API(int32_t) org_brondel_skia_shaper_ManagedRunIterator__1nGetEndOfCurrentRun(int64_t iterator, int64_t text);
TRAMU_API(uint8_t) org_brondel_skia_shaper_ManagedRunIterator__1nIsAtEnd(int64_t iterator);

TRAMU_API(int64_t) org_brondel_skia_shaper_FontMgrRunIterator__1nMake(int64_t text, int64_t font, int64_t fontMgr,
                                                                      int32_t options);
/* A new Font; only after the first consume. */
TRAMU_API(int64_t) org_brondel_skia_shaper_FontMgrRunIterator__1nGetCurrentFont(int64_t iterator);

TRAMU_API(int64_t) org_brondel_skia_shaper_HbIcuScriptRunIterator__1nMake(int64_t text);
/* The script as HarfBuzz's four-byte tag, its first character in the highest byte ('Latn' is 0x4C61746E). */
TRAMU_API(int32_t) org_brondel_skia_shaper_HbIcuScriptRunIterator__1nGetCurrentScriptTag(int64_t iterator);

/* level: a bidi level (ICU's UBiDiLevel); only its low byte is used. */
TRAMU_API(int64_t) org_brondel_skia_shaper_IcuBidiRunIterator__1nMake(int64_t text, int32_t level);
TRAMU_API(int32_t) org_brondel_skia_shaper_IcuBidiRunIterator__1nGetCurrentLevel(int64_t iterator);

#endif
