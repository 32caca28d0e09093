/* Strut styles: a paragraph's line-height rule with a font description of its own. Plain values
 * owned by the host and freed with their finaliser. */
#ifndef TRAMU_PARAGRAPH_STRUT_STYLE_H
#define TRAMU_PARAGRAPH_STRUT_STYLE_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nMake(void);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nEquals(int64_t style, int64_t other);
/* An owned-pointer vector of managed strings. */
TRAMU_API(int64_t) org_brondel_skia_paragraph_StrutStyle__1nGetFontFamilies(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontFamilies(int64_t style, const char* const* families,
                                                                         int32_t count);
/* out: weight, width, slant as three ints. The setter takes the packed style. */
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nGetFontStyle(int64_t style, int32_t* out);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontStyle(int64_t style, int32_t fontStyle);
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetFontSize(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetFontSize(int64_t style, float size);
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetHeight(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeight(int64_t style, float height);
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetLeading(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetLeading(int64_t style, float leading);
/* -1 when no ratio is set; half leading is the ratio 0.5. */
TRAMU_API(float) org_brondel_skia_paragraph_StrutStyle__1nGetTopRatio(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetTopRatio(int64_t style, float topRatio);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHalfLeading(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHalfLeading(int64_t style, int32_t halfLeading);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsEnabled(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetEnabled(int64_t style, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHeightForced(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeightForced(int64_t style, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_StrutStyle__1nIsHeightOverridden(int64_t style);
TRAMU_API(void) org_brondel_skia_paragraph_StrutStyle__1nSetHeightOverridden(int64_t style, int32_t value);

#endif
