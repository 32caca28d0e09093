/* A host that is not built with AddressSanitizer and loads the sanitizer build's library the way
 * the README tells such a host to: the runtime preloaded, the options from the environment.
 * "fonts" only asks the system's fonts for a typeface; "opengl" also makes an EGL context, draws a
 * GPU surface over it for a few rounds, text in that typeface included, and tears it all down.
 * Given "forget" after that, it leaves its font behind, which the leak check has to report. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stdio.h>
#include <string.h>

#include "tramu/canvas.h"
#include "tramu/directcontext.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/interop.h"
#include "tramu/paint.h"
#include "tramu/surface.h"

enum { kRounds = 3, kSize = 64, kRGBA8888 = 4, kPremul = 2 };

static void release(int64_t finalizer, int64_t handle) {
    org_brondel_skia_impl_Managed__invokeFinalizer(finalizer, handle);
}

static void unref(int64_t handle) { release(org_brondel_skia_impl_RefCnt__getFinalizer(), handle); }

static int draw_rounds(int64_t context, int64_t font) {
    int64_t surface = org_brondel_skia_Surface__1nMakeRenderTarget(context, 0, kSize, kSize, kRGBA8888, kPremul, 0, 1,
                                                                   0, NULL, 0);
    if (!surface) return 0;
    int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface);
    int64_t paint = org_brondel_skia_Paint__1nMake();
    for (int round = 0; round < kRounds; round++) {
        org_brondel_skia_Canvas__1nClear(canvas, (int32_t)0xFFFFFFFF);
        org_brondel_skia_Paint__1nSetColor(paint, (int32_t)0xFF2060C0);
        org_brondel_skia_Canvas__1nDrawOval(canvas, 4, 4 + round, 60, 40, paint);
        org_brondel_skia_Canvas__1nDrawString(canvas, "round", 8, 56, font, paint);
        org_brondel_skia_DirectContext__1nFlushAndSubmit(context, surface, 1);
        fprintf(stderr, "round %d drawn\n", round);
    }
    release(org_brondel_skia_Paint__1nGetFinalizer(), paint);
    unref(surface);
    return 1;
}

/* Mesa's surfaceless platform needs neither a display server nor a GPU. */
static int draw_through_opengl(int64_t font) {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, NULL, NULL) || !eglBindAPI(EGL_OPENGL_ES_API)) return 0;
    const EGLint config_attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    EGLContext gl = EGL_NO_CONTEXT;
    if (eglChooseConfig(display, config_attributes, &config, 1, &count) && count == 1)
        gl = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    int64_t context = 0;
    if (gl != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, gl))
        context = org_brondel_skia_DirectContext__1nMakeGL();
    const int drawn = context && draw_rounds(context, font);
    if (context) unref(context);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (gl != EGL_NO_CONTEXT) eglDestroyContext(display, gl);
    eglTerminate(display);
    eglReleaseThread();
    return drawn;
}

int main(int argc, char** argv) {
    const int opengl = argc > 1 && strcmp(argv[1], "opengl") == 0;
    const int forget = argc > 2 && strcmp(argv[2], "forget") == 0;
    const int32_t normal = 400 | 5 << 16;
    int64_t manager = org_brondel_skia_FontMgr__1nDefault();
    int64_t typeface = org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager, "sans-serif", normal);
    if (!typeface) {
        fprintf(stderr, "no system typeface\n");
        return 2;
    }
    int64_t font = org_brondel_skia_Font__1nMakeTypefaceSize(typeface, 12);
    const int drawn = !opengl || draw_through_opengl(font);
    if (!forget) release(org_brondel_skia_Font__1nGetFinalizer(), font);
    unref(typeface);
    unref(manager);
    if (!drawn) {
        fprintf(stderr, "nothing drawn through OpenGL\n");
        return 2;
    }
    return 0;
}
