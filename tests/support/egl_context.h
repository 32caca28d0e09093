// What a host's window layer provides for GPU drawing, without a window: a surfaceless EGL
// display with a GLES 3 context current on the calling thread (Mesa's software renderer in CI),
// and the GL objects a host hands to Skia, read back with glReadPixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tramu_test {

// Makes the context current on construction; releases and destroys everything on destruction.
class EglContext {
public:
    EglContext();
    EglContext(const EglContext&) = delete;
    ~EglContext();

    // Empty when the context is current; otherwise why it could not be made.
    const std::string& error() const { return fError; }
    bool makeCurrent();
    void releaseCurrent();

private:
    void* fDisplay = nullptr;
    void* fContext = nullptr;
    void* fSurface = nullptr;  // a 1x1 pbuffer, only where surfaceless contexts are missing
    std::string fError;
};

// Pixels read back from GL as packed ARGB, rows in GL order: row 0 is the bottom row.
class GlPixels {
public:
    GlPixels(int width, int height, std::vector<uint32_t> argb)
        : fWidth(width), fHeight(height), fArgb(std::move(argb)) {}
    int height() const { return fHeight; }
    uint32_t at(int x, int glRow) const { return fArgb[glRow * fWidth + x]; }

private:
    int fWidth, fHeight;
    std::vector<uint32_t> fArgb;
};

// An RGBA8 renderbuffer behind a framebuffer object.
class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    GlFramebuffer(const GlFramebuffer&) = delete;
    ~GlFramebuffer();
    uint32_t id() const { return fFramebuffer; }
    // Reads the framebuffer, leaving the GL bindings as it found them.
    GlPixels read() const;

private:
    int fWidth, fHeight;
    uint32_t fRenderbuffer = 0, fFramebuffer = 0;
};

// An RGBA8 2D texture filled from packed ARGB pixels (row 0 at the bottom), or left undefined.
class GlTexture {
public:
    GlTexture(int width, int height, const std::vector<uint32_t>& argb = {});
    GlTexture(const GlTexture&) = delete;
    ~GlTexture();
    uint32_t id() const { return fTexture; }
    // For a texture that Skia has taken over: the destructor leaves it to Skia.
    uint32_t release();
    // Sets a texture parameter behind Skia's back, leaving the bindings as found.
    void setParameter(int32_t name, int32_t value) const;
    // Reads the texture through a framebuffer object of its own.
    GlPixels read() const;

private:
    int fWidth, fHeight;
    uint32_t fTexture = 0;
};

// GL enumerations the tests pass through the exports.
constexpr int32_t kGlRgba8 = 0x8058;
constexpr int32_t kGlTexture2D = 0x0DE1;
constexpr int32_t kGlTextureSwizzleR = 0x8E42;
constexpr int32_t kGlZero = 0;
constexpr int32_t kGlRed = 0x1903;

}  // namespace tramu_test
