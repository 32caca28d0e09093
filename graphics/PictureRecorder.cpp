// PictureRecorder family: records canvas calls into a picture or a drawable.
#include "include/core/SkBBHFactory.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkDrawable.h"
#include "include/core/SkPicture.h"
#include "include/core/SkPictureRecorder.h"
#include "interop/handles.h"
#include "tramu/picturerecorder.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nMake() { return own(new SkPictureRecorder); }

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nGetFinalizer() {
    return finalizer<destroyAndFree<SkPictureRecorder>>();
}

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nBeginRecording(int64_t recorder, float left, float top,
                                                                      float right, float bottom, int64_t bbhFactory) {
    // The returned canvas belongs to the recorder and is valid only until one of the finish calls
    // below.
    return handle(ptr<SkPictureRecorder>(recorder)->beginRecording(SkRect::MakeLTRB(left, top, right, bottom),
                                                                   ptr<SkBBHFactory>(bbhFactory)));
}

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nGetRecordingCanvas(int64_t recorder) {
    // Gives null when no recording is under way.
    return handle(ptr<SkPictureRecorder>(recorder)->getRecordingCanvas());
}

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(int64_t recorder) {
    // Ends the recording; the recorder can then begin a new one.
    return release(ptr<SkPictureRecorder>(recorder)->finishRecordingAsPicture());
}

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsPictureWithCull(int64_t recorder, float left,
                                                                                        float top, float right,
                                                                                        float bottom) {
    // The given rectangle replaces the bounds from beginRecording as the picture's cull rectangle.
    return release(ptr<SkPictureRecorder>(recorder)->finishRecordingAsPictureWithCull(
            SkRect::MakeLTRB(left, top, right, bottom)));
}

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsDrawable(int64_t recorder) {
    // Unlike a picture, the drawable is not fixed when it is made, so drawables it recorded are
    // drawn fresh each time it is drawn.
    return release(ptr<SkPictureRecorder>(recorder)->finishRecordingAsDrawable());
}
