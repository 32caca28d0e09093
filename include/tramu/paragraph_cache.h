/* The paragraph cache inside a font collection, reached through its borrowed handle. */
#ifndef TRAMU_PARAGRAPH_CACHE_H
#define TRAMU_PARAGRAPH_CACHE_H

#include "tramu/api.h"

TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nAbandon(int64_t cache);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nReset(int64_t cache);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphCache__1nUpdateParagraph(int64_t cache, int64_t paragraph);
TRAMU_API(uint8_t) org_brondel_skia_paragraph_ParagraphCache__1nFindParagraph(int64_t cache, int64_t paragraph);
/* Skia writes the counters to standard error. */
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nPrintStatistics(int64_t cache);
TRAMU_API(void) org_brondel_skia_paragraph_ParagraphCache__1nSetEnabled(int64_t cache, int32_t enabled);
TRAMU_API(int32_t) org_brondel_skia_paragraph_ParagraphCache__1nGetCount(int64_t cache);

#endif
