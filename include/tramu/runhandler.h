/* Run handlers: one answered by the host, and Skia's text-blob builder over a managed string.
 *
 * The host's handler is called through voidCall, on the shaping thread, at each of the shaper's
 * steps: for each line onBeginLine, onRunInfo once per run, onCommitRunInfo, then for each run
 * onRunBuffer and onCommitRunBuffer, and onCommitLine. No call has an answer: during onRunBuffer the
 * host may set the run's offset, and during onCommitRunBuffer it copies the glyphs, positions and
 * clusters the shaper wrote, with the exports below. */
#ifndef TRAMU_RUNHANDLER_H
#define TRAMU_RUNHANDLER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nCreate(void);
/* Installs the six handles in this order, each releasing the one it replaces (not one given again
 * to the slot that holds it); the finaliser releases the last ones. */
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nInit(int64_t handler, int64_t onBeginLine,
                                                                  int64_t onRunInfo, int64_t onCommitRunInfo,
                                                                  int64_t onRunBuffer, int64_t onCommitRunBuffer,
                                                                  int64_t onCommitLine);
/* Inside the run-info and buffer callbacks only: writes 6 int32 (bidi level, advance x bits,
 * advance y bits, glyph count, UTF-8 start, UTF-8 length) and returns the run's font, borrowed. */
TRAMU_API(int64_t) org_brondel_skia_shaper_Shaper_RunHandler_1nGetRunInfo(int64_t handler, int32_t* out);
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetGlyphs(int64_t handler, uint16_t* out);
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetPositions(int64_t handler, float* out);
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nGetClusters(int64_t handler, int32_t* out);
TRAMU_API(void) org_brondel_skia_shaper_Shaper_RunHandler_1nSetOffset(int64_t handler, float x, float y);

TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMake(int64_t text, float x, float y);
TRAMU_API(int64_t) org_brondel_skia_shaper_TextBlobBuilderRunHandler__1nMakeBlob(int64_t handler);

#endif
