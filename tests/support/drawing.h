// Host-side holders for drawing tests: references released with the shared release, paints
// freed with their finaliser, and a raster surface over the test's own pixel memory.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tramu_test {

// Whether two packed colours differ by at most tolerance in every channel.
bool closeTo(uint32_t a, uint32_t b, int tolerance);

// Drops one reference through the shared release, as a host finaliser would.
void releaseRef(int64_t handle);
int32_t refCount(int64_t handle);
// The count of an object without a virtual table (byte data, colour spaces), kept in its first field.
int32_t nvRefCount(int64_t handle);

// One reference to a reference-counted object; 0 holds nothing.
class Ref {
public:
    explicit Ref(int64_t handle = 0) : fHandle(handle) {}
    Ref(Ref&& other) noexcept : fHandle(std::exchange(other.fHandle, 0)) {}
    Ref& operator=(Ref&& other) noexcept {
        std::swap(fHandle, other.fHandle);
        return *this;
    }
    ~Ref() { reset(); }
    void reset() {
        if (fHandle) releaseRef(std::exchange(fHandle, 0));
    }
    int64_t get() const { return fHandle; }
    explicit operator bool() const { return fHandle != 0; }

private:
    int64_t fHandle;
};

// A paint the test owns; a new paint is anti-aliased.
class Paint {
public:
    Paint();
    explicit Paint(uint32_t argb);
    Paint(const Paint&) = delete;
    ~Paint();
    int64_t get() const { return fHandle; }
    Paint& color(uint32_t argb);
    Paint& stroke(float width);

private:
    int64_t fHandle;
};

// A premultiplied RGBA 8888 raster surface over pixels that the test holds, in the colour space
// given (0: none, so that nothing is colour-managed).
class HostCanvas {
public:
    HostCanvas(int width, int height, int64_t colorSpace = 0);
    HostCanvas(const HostCanvas&) = delete;
    ~HostCanvas();

    int64_t surface() const { return fSurface.get(); }
    int64_t canvas() const { return fCanvas; }
    int width() const { return fWidth; }
    int height() const { return fHeight; }
    // The pixel at (x, y) as packed ARGB, read straight from the test's memory.
    uint32_t pixel(int x, int y) const;
    // The memory the surface draws into: RGBA bytes, row after row.
    const std::vector<uint8_t>& rgba() const { return fPixels; }

private:
    int fWidth, fHeight;
    std::vector<uint8_t> fPixels;
    Ref fSurface;
    int64_t fCanvas;
};

}  // namespace tramu_test
