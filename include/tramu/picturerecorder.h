/* Picture recorders: record canvas calls into a picture or a drawable.
 *
 * The recorder is the host's (its finaliser); pictures and drawables it finishes are reference
 * counted (shared release, Drawable finaliser). */
#ifndef TRAMU_PICTURERECORDER_H
#define TRAMU_PICTURERECORDER_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nGetFinalizer(void);
/* Both return the recording canvas. Borrowed: the recorder's own, valid until the recording is
 * finished and never finalised; _1nGetRecordingCanvas gives 0 while nothing is being recorded. */
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nBeginRecording(int64_t recorder, float left, float top,
                                                                      float right, float bottom, int64_t bbhFactory);
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nGetRecordingCanvas(int64_t recorder);
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsPicture(int64_t recorder);
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsPictureWithCull(int64_t recorder, float left,
                                                                                        float top, float right,
                                                                                        float bottom);
TRAMU_API(int64_t) org_brondel_skia_PictureRecorder__1nFinishRecordingAsDrawable(int64_t recorder);

#endif
