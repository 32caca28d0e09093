/* Codecs: decoders over encoded byte data, owned by the host (virtual delete finaliser).
 * Decoders are tried in this order: PNG, JPEG, WebP, GIF, ICO, BMP, WBMP.
 *
 * A frame's information goes out as 11 ints: required frame, duration, fully received (0/1),
 * alpha type (SkAlphaType), alpha within bounds (0/1), disposal method
 * (SkCodecAnimation::DisposalMethod: 1 keep, 2 restore the background, 3 restore the previous frame),
 * blend mode (SkCodecAnimation::Blend: 0 source-over, 1 source), and the frame rectangle's left, top,
 * right, bottom. */
#ifndef TRAMU_CODEC_H
#define TRAMU_CODEC_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Codec__1nGetFinalizer(void);
/* The codec keeps its own reference to the data; 0 for null data or unrecognised bytes. */
TRAMU_API(int64_t) org_brondel_skia_Codec__1nMakeFromData(int64_t data);
/* info: {width, height, colorType, alphaType}; the colour space comes with one reference (0 for none). */
TRAMU_API(void) org_brondel_skia_Codec__1nGetImageInfo(int64_t codec, int32_t* info, int64_t* colorSpace);
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetSizeWidth(int64_t codec);
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetSizeHeight(int64_t codec);
/* SkEncodedOrigin, 1 (top-left, upright) to 8. */
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetEncodedOrigin(int64_t codec);
/* SkEncodedImageFormat: 0 BMP, 1 GIF, 2 ICO, 3 JPEG, 4 PNG, 5 WBMP, 6 WebP. */
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetEncodedImageFormat(int64_t codec);
/* Decodes a frame into the bitmap's allocated pixels; the result is Skia's SkCodec::Result (0 success).
 * priorFrame names the frame the bitmap already holds, -1 for none. */
TRAMU_API(int32_t) org_brondel_skia_Codec__1nReadPixels(int64_t codec, int64_t bitmap, int32_t frame,
                                                        int32_t priorFrame);
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetFrameCount(int64_t codec);
/* A negative or unknown frame writes 11 zeros. */
TRAMU_API(void) org_brondel_skia_Codec__1nGetFrameInfo(int64_t codec, int32_t frame, int32_t* info);
/* A snapshot of every frame's information, freed with _1nFramesInfo_Delete. */
TRAMU_API(int64_t) org_brondel_skia_Codec__1nGetFramesInfo(int64_t codec);
TRAMU_API(int32_t) org_brondel_skia_Codec__1nFramesInfo_GetSize(int64_t framesInfo);
/* infos holds 11 ints per frame. */
TRAMU_API(void) org_brondel_skia_Codec__1nFramesInfo_GetInfos(int64_t framesInfo, int32_t* infos);
TRAMU_API(void) org_brondel_skia_Codec__1nFramesInfo_Delete(int64_t framesInfo);
/* -1 (SkCodec::kRepetitionCountInfinite): repeat for ever. */
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetRepetitionCount(int64_t codec);

#endif
