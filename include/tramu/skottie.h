/* Skottie: JSON vector animations, the builder that carries flags, a font manager and a logger,
 * and the logger whose messages go to the host.
 *
 * Animations and builders belong to the host alone (their finalisers). Loggers are reference
 * counted (shared release); a builder given one keeps a reference of its own.
 *
 * Times cross as floats: durations in seconds, frame rates in frames per second, in-points and
 * out-points in frames. Seeks count from the in-point; the out-point is exclusive. */
#ifndef TRAMU_SKOTTIE_H
#define TRAMU_SKOTTIE_H

#include "tramu/api.h"

/* Makers answer 0 when the JSON, file or data is not a valid animation. */
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromString(const char* json);
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromFile(const char* path);
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nMakeFromData(int64_t data);
/* Fits the animation into the rectangle. flags: skottie::Animation::RenderFlag bits, 0x01 no top-level
 * layer, 0x02 no clip to its bounds. */
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nRender(int64_t animation, int64_t canvas, float left, float top,
                                                             float right, float bottom, int32_t flags);
/* controller may be 0; it collects the damage in the animation's coordinates. t: 0 in-point, 1 out-point. */
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeek(int64_t animation, float t, int64_t controller);
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeekFrame(int64_t animation, float frame, int64_t controller);
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nSeekFrameTime(int64_t animation, float seconds,
                                                                    int64_t controller);
TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetDuration(int64_t animation);
TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetFPS(int64_t animation);
TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetInPoint(int64_t animation);
TRAMU_API(float) org_brondel_skia_skottie_Animation__1nGetOutPoint(int64_t animation);
/* A borrowed managed string, alive as long as the animation. */
TRAMU_API(int64_t) org_brondel_skia_skottie_Animation__1nGetVersion(int64_t animation);
TRAMU_API(void) org_brondel_skia_skottie_Animation__1nGetSize(int64_t animation, float* size);

/* flags: skottie::Animation::Builder::Flags bits, 0x01 defer image loading, 0x02 prefer embedded fonts. */
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nMake(int32_t flags);
/* The builder keeps a reference of its own; 0 clears. */
TRAMU_API(void) org_brondel_skia_skottie_AnimationBuilder__1nSetFontManager(int64_t builder, int64_t fontManager);
TRAMU_API(void) org_brondel_skia_skottie_AnimationBuilder__1nSetLogger(int64_t builder, int64_t logger);
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromString(int64_t builder, const char* json);
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromFile(int64_t builder, const char* path);
TRAMU_API(int64_t) org_brondel_skia_skottie_AnimationBuilder__1nBuildFromData(int64_t builder, int64_t data);

/* The logger calls the host's void entry with its callback handle once per message, on the thread
 * that builds; during that call the getters read the message. Outside a call: empty message, no
 * JSON, level 1 (error). The handle is released when the logger goes: with the last of the host's
 * reference and those of the builders given it (animations keep none). */
TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nMake(void);
/* Releases the handle it replaces, unless given the one it holds. Call before any builder holding
 * the logger builds. */
TRAMU_API(void) org_brondel_skia_skottie_Logger__1nInit(int64_t logger, int64_t callback);
/* Borrowed managed strings; the JSON is 0 when the message came without a fragment. */
TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nGetLogMessage(int64_t logger);
TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nGetLogJson(int64_t logger);
/* skottie::Logger::Level: 0 warning, 1 error. */
TRAMU_API(int32_t) org_brondel_skia_skottie_Logger__1nGetLogLevel(int64_t logger);

#endif
