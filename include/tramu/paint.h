/* Paints: colour, stroke geometry, flags and six effect slots.
 * Effect handles in and out are reference counted: the setters take a reference of their own,
 * the getters hand out a new one (release it with the shared release). */
#ifndef TRAMU_PAINT_H
#define TRAMU_PAINT_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetFinalizer(void);
/* A new paint is opaque black (0xFF000000), fills, and draws anti-aliased. */
TRAMU_API(int64_t) org_brondel_skia_Paint__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nMakeClone(int64_t paint);
TRAMU_API(uint8_t) org_brondel_skia_Paint__1nEquals(int64_t paint, int64_t other);
/* Back to Skia's defaults, anti-aliasing off. */
TRAMU_API(void) org_brondel_skia_Paint__1nReset(int64_t paint);
TRAMU_API(uint8_t) org_brondel_skia_Paint__1nHasNothingToDraw(int64_t paint);

TRAMU_API(uint8_t) org_brondel_skia_Paint__1nIsAntiAlias(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetAntiAlias(int64_t paint, int32_t value);
TRAMU_API(uint8_t) org_brondel_skia_Paint__1nIsDither(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetDither(int64_t paint, int32_t value);
/* Colours: packed ARGB, or four unpremultiplied floats converted to sRGB from colorSpace (0: sRGB). */
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetColor(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetColor(int64_t paint, int32_t color);
TRAMU_API(void) org_brondel_skia_Paint__1nGetColor4f(int64_t paint, float* rgba);
TRAMU_API(void) org_brondel_skia_Paint__1nSetColor4f(int64_t paint, float r, float g, float b, float a,
                                                     int64_t colorSpace);
/* Mode: SkPaint::Style, 0 fill, 1 stroke, 2 stroke and fill. Cap: SkPaint::Cap, 0 butt, 1 round,
 * 2 square. Join: SkPaint::Join, 0 miter, 1 round, 2 bevel. Only the low byte of a mode or join
 * counts; out-of-range values keep the previous setting. A stroke width of 0 is a hairline. */
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetMode(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetMode(int64_t paint, int32_t mode);
TRAMU_API(float) org_brondel_skia_Paint__1nGetStrokeWidth(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeWidth(int64_t paint, float width);
TRAMU_API(float) org_brondel_skia_Paint__1nGetStrokeMiter(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeMiter(int64_t paint, float miter);
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetStrokeCap(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeCap(int64_t paint, int32_t cap);
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetStrokeJoin(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetStrokeJoin(int64_t paint, int32_t join);

/* Effect slots: 0 is an empty slot. */
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetShader(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetShader(int64_t paint, int64_t shader);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetColorFilter(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetColorFilter(int64_t paint, int64_t colorFilter);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetMaskFilter(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetMaskFilter(int64_t paint, int64_t maskFilter);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetImageFilter(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetImageFilter(int64_t paint, int64_t imageFilter);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetPathEffect(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetPathEffect(int64_t paint, int64_t pathEffect);
TRAMU_API(int64_t) org_brondel_skia_Paint__1nGetBlender(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetBlender(int64_t paint, int64_t blender);
/* mode: SkBlendMode. Source-over (3) is the empty blender slot. */
TRAMU_API(int32_t) org_brondel_skia_Paint__1nGetBlendMode(int64_t paint);
TRAMU_API(void) org_brondel_skia_Paint__1nSetBlendMode(int64_t paint, int32_t mode);

#endif
