/*
 * Sets up an EGL display and a GLES 3 context without a window. It also creates the GL objects
 * tests hand to Skia and reads them back. Every helper that binds GL state saves the old value
 * with Kept and restores it when the scope ends, so Skia's cached bindings stay correct. Pixels
 * cross the host boundary as packed ARGB and are swapped to and from GL's RGBA byte order at
 * upload and readback. The context must be current before any GlFramebuffer or GlTexture is made,
 * used or destroyed.
 */
#include "support/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <utility>

namespace tramu_test {

namespace {

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    // Matches only a whole space-separated name. In "X_ext X", a search for X skips the first hit
    // because '_' follows it, then accepts the second hit at the end of the list.
    for (const char* p = list; (p = std::strstr(p, name)); p += length) {
        if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
    }
    return false;
}

// Prefers Mesa's surfaceless platform, which needs neither a display server nor a GPU.
EGLDisplay openDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    // Falls back to the platform's default display when the surfaceless platform is missing or
    // fails.
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// RGBA bytes in memory (the little-endian word 0xAABBGGRR) to packed ARGB and back.
uint32_t swapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

// A binding or pixel-store value, put back as found when the scope ends: the helpers here change
// GL state behind Skia's back, and Skia trusts its cached view of that state. They bind only the
// read framebuffer, which is all glReadPixels needs.
class Kept {
public:
    explicit Kept(GLenum name) : fName(name) { glGetIntegerv(name, &fValue); }
    ~Kept() {
        const GLuint value = static_cast<GLuint>(fValue);
        switch (fName) {
            case GL_READ_FRAMEBUFFER_BINDING: glBindFramebuffer(GL_READ_FRAMEBUFFER, value); break;
            case GL_RENDERBUFFER_BINDING: glBindRenderbuffer(GL_RENDERBUFFER, value); break;
            case GL_TEXTURE_BINDING_2D: glBindTexture(GL_TEXTURE_2D, value); break;
            // Restores to whatever was read in the constructor. Objects declared together are
            // destroyed in reverse order, so each value goes back as it was found.
            default: glPixelStorei(fName, fValue); break;  // pack and unpack parameters
        }
    }

private:
    GLenum fName;
    GLint fValue = 0;
};

GlPixels readFramebuffer(GLuint framebuffer, int width, int height) {
    const Kept keptFramebuffer(GL_READ_FRAMEBUFFER_BINDING), keptAlignment(GL_PACK_ALIGNMENT),
            keptRowLength(GL_PACK_ROW_LENGTH);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // An alignment of 4 with no row length keeps rows tightly packed at width times 4 bytes, which
    // matches the vector's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (uint32_t& p : pixels) p = swapRedBlue(p);
    return GlPixels(width, height, std::move(pixels));
}

}  // namespace

EglContext::EglContext() {
    EGLDisplay display = openDisplay();
    EGLint major = 0, minor = 0;
    // fDisplay is set only after eglInitialize succeeds. If it never succeeds, the destructor does
    // nothing. After it succeeds, every later failure still ends with eglTerminate in the
    // destructor.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        fError = "no EGL display";
        return;
    }
    fDisplay = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        fError = "no GLES API";
        return;
    }
    const bool surfaceless = hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    // Where surfaceless contexts exist, no surface type is required. Otherwise the config must
    // support the 1x1 pbuffer made below.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,    surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,        8,
                                       EGL_GREEN_SIZE,      8,
                                       EGL_BLUE_SIZE,       8,
                                       EGL_ALPHA_SIZE,      8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        fError = "no GLES 3 configuration";
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    fContext = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (fContext == EGL_NO_CONTEXT) {
        fError = "no GLES 3 context";
        return;
    }
    if (!surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        fSurface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        if (fSurface == EGL_NO_SURFACE) {
            fError = "no pbuffer surface";
            return;
        }
    }
    if (!makeCurrent()) fError = "cannot make the context current";
}

EglContext::~EglContext() {
    if (!fDisplay) return;
    // The context is released from the thread before it and its surface are destroyed.
    // eglReleaseThread then drops the thread's EGL state.
    releaseCurrent();
    if (fSurface) eglDestroySurface(fDisplay, fSurface);
    if (fContext) eglDestroyContext(fDisplay, fContext);
    eglTerminate(fDisplay);
    eglReleaseThread();
}

bool EglContext::makeCurrent() {
    // Without a surfaceless extension, fSurface is the pbuffer used as both draw and read surface.
    // Returns false when no context was created.
    return fContext && eglMakeCurrent(fDisplay, fSurface, fSurface, fContext) == EGL_TRUE;
}

void EglContext::releaseCurrent() { eglMakeCurrent(fDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

GlFramebuffer::GlFramebuffer(int width, int height) : fWidth(width), fHeight(height) {
    const Kept keptFramebuffer(GL_READ_FRAMEBUFFER_BINDING), keptRenderbuffer(GL_RENDERBUFFER_BINDING);
    glGenRenderbuffers(1, &fRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, fRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &fFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fFramebuffer);
    // Attaches the renderbuffer through the read target only, and that binding is restored when
    // the constructor ends.
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fRenderbuffer);
}

GlFramebuffer::~GlFramebuffer() {
    // Deletes the framebuffer before the renderbuffer attached to it.
    glDeleteFramebuffers(1, &fFramebuffer);
    glDeleteRenderbuffers(1, &fRenderbuffer);
}

GlPixels GlFramebuffer::read() const { return readFramebuffer(fFramebuffer, fWidth, fHeight); }

GlTexture::GlTexture(int width, int height, const std::vector<uint32_t>& argb) : fWidth(width), fHeight(height) {
    const Kept keptTexture(GL_TEXTURE_BINDING_2D), keptAlignment(GL_UNPACK_ALIGNMENT);
    // Copies the input so that the caller's ARGB vector stays untouched while the copy is
    // converted to RGBA bytes.
    std::vector<uint32_t> rgba(argb);
    for (uint32_t& p : rgba) p = swapRedBlue(p);
    glGenTextures(1, &fTexture);
    glBindTexture(GL_TEXTURE_2D, fTexture);
    // Allocates one immutable level. If argb is empty, nothing is uploaded and the contents stay
    // undefined. Otherwise argb must hold width times height pixels.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (!rgba.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
}

GlTexture::~GlTexture() {
    if (fTexture) glDeleteTextures(1, &fTexture);
}

// Zeroes the id so that the destructor skips glDeleteTextures.
uint32_t GlTexture::release() { return std::exchange(fTexture, 0u); }

void GlTexture::setParameter(int32_t name, int32_t value) const {
    const Kept keptTexture(GL_TEXTURE_BINDING_2D);
    glBindTexture(GL_TEXTURE_2D, fTexture);
    glTexParameteri(GL_TEXTURE_2D, static_cast<GLenum>(name), value);
}

GlPixels GlTexture::read() const {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    {
        const Kept keptFramebuffer(GL_READ_FRAMEBUFFER_BINDING);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // Attaches level 0 of the texture. The inner scope restores the read binding before
        // readFramebuffer saves and restores its own.
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fTexture, 0);
    }
    GlPixels pixels = readFramebuffer(framebuffer, fWidth, fHeight);
    // The temporary framebuffer is deleted once the pixels are copied out, leaving the texture
    // itself intact.
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

}  // namespace tramu_test
