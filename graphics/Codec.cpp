// Codec: a decoder over encoded byte data, owned by the host; decodes any frame into a bitmap.
#include <vector>

#include "graphics/decoders.h"
#include "include/codec/SkCodec.h"
#include "include/core/SkBitmap.h"
#include "include/core/SkColorSpace.h"
#include "include/core/SkData.h"
#include "interop/convert.h"
#include "interop/handles.h"
#include "interop/pixels.h"
#include "tramu/codec.h"

using namespace tramu;

using FramesInfo = std::vector<SkCodec::FrameInfo>;

static SkCodec* codecOf(int64_t h) { return ptr<SkCodec>(h); }

TRAMU_API(int64_t) org_brondel_skia_Codec__1nGetFinalizer() { return finalizer<virtualDelete<SkCodec>>(); }

TRAMU_API(int64_t) org_brondel_skia_Codec__1nMakeFromData(int64_t data) {
    // sk_ref_sp adds a reference to the host's SkData, so the codec shares the bytes while the
    // host keeps its own handle; the unique_ptr is released into a raw pointer that own hands to
    // the host.
    return own(makeCodec(sk_ref_sp(ptr<const SkData>(data))).release());
}

TRAMU_API(void) org_brondel_skia_Codec__1nGetImageInfo(int64_t codec, int32_t* info, int64_t* colorSpace) {
    copyImageInfoToHost(codecOf(codec)->getInfo(), asImageInfoRecord(info), colorSpace);
}

// Width and height as stored in the encoding; GetEncodedOrigin tells whether they must be swapped
// for display.
TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetSizeWidth(int64_t codec) { return codecOf(codec)->dimensions().width(); }

TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetSizeHeight(int64_t codec) {
    return codecOf(codec)->dimensions().height();
}

TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetEncodedOrigin(int64_t codec) { return codecOf(codec)->getOrigin(); }

TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetEncodedImageFormat(int64_t codec) {
    return static_cast<int32_t>(codecOf(codec)->getEncodedFormat());
}

TRAMU_API(int32_t) org_brondel_skia_Codec__1nReadPixels(int64_t codec, int64_t bitmap, int32_t frame,
                                                        int32_t priorFrame) {
    // The bitmap supplies the target info, memory and row bytes, so it must already be allocated;
    // the codec decodes straight into it.
    const SkBitmap& dst = *ptr<SkBitmap>(bitmap);
    SkCodec::Options options;
    options.fFrameIndex = frame;
    // fPriorFrame names a frame already in dst that the requested frame is drawn over; kNoFrame
    // makes the codec decode every frame it depends on itself.
    options.fPriorFrame = priorFrame;
    // The SkCodec::Result enum goes back as an int, so the host can tell incomplete input from
    // invalid parameters, rather than getting a single boolean.
    return codecOf(codec)->getPixels(dst.info(), dst.getPixels(), dst.rowBytes(), &options);
}

// --- Frames -----------------------------------------------------------------------------------

TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetFrameCount(int64_t codec) { return codecOf(codec)->getFrameCount(); }

// A frame the codec does not know leaves the record all zero.
TRAMU_API(void) org_brondel_skia_Codec__1nGetFrameInfo(int64_t codec, int32_t frame, int32_t* info) {
    // Value-initialised so that every field is zero before the codec fills any of it.
    SkCodec::FrameInfo frameInfo = {};
    // Only a non-negative index is passed on to the codec.
    if (frame >= 0) codecOf(codec)->getFrameInfo(frame, &frameInfo);
    copyFrameInfoToHost(frameInfo, asFrameInfoRecords(info));
}

TRAMU_API(int64_t) org_brondel_skia_Codec__1nGetFramesInfo(int64_t codec) {
    // A copy of every frame's info, owned by the host until FramesInfo_Delete; GetSize and
    // GetInfos read it in between.
    return own(new FramesInfo(codecOf(codec)->getFrameInfo()));
}

TRAMU_API(int32_t) org_brondel_skia_Codec__1nFramesInfo_GetSize(int64_t framesInfo) {
    // The size_t count is narrowed to int32_t for the host.
    return static_cast<int32_t>(ptr<FramesInfo>(framesInfo)->size());
}

TRAMU_API(void) org_brondel_skia_Codec__1nFramesInfo_GetInfos(int64_t framesInfo, int32_t* infos) {
    // infos must have room for as many records as GetSize reports.
    copyFrameInfosToHost(*ptr<FramesInfo>(framesInfo), asFrameInfoRecords(infos));
}

// Frees the vector that GetFramesInfo allocated; the handle is invalid afterwards.
TRAMU_API(void) org_brondel_skia_Codec__1nFramesInfo_Delete(int64_t framesInfo) { delete ptr<FramesInfo>(framesInfo); }

TRAMU_API(int32_t) org_brondel_skia_Codec__1nGetRepetitionCount(int64_t codec) {
    // Number of extra loops after the first play: SkCodec::kRepetitionCountInfinite (-1) means
    // forever, and 0 means play once.
    return codecOf(codec)->getRepetitionCount();
}
