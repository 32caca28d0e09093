// A native handle that the test owns: its family's finaliser runs when it goes out of scope.
#pragma once

#include <cstdint>
#include <utility>

namespace tramu_test {

class Finalized {
public:
    Finalized(int64_t handle, int64_t finalizer) : fHandle(handle), fFinalizer(finalizer) {}
    Finalized(Finalized&& other) noexcept
            : fHandle(std::exchange(other.fHandle, 0)), fFinalizer(other.fFinalizer) {}
    Finalized& operator=(Finalized&& other) noexcept {
        std::swap(fHandle, other.fHandle);
        std::swap(fFinalizer, other.fFinalizer);
        return *this;
    }
    Finalized(const Finalized&) = delete;
    Finalized& operator=(const Finalized&) = delete;
    ~Finalized() { reset(); }

    int64_t get() const { return fHandle; }
    operator int64_t() const { return fHandle; }

    // Finalises now; the handle reads 0 afterwards.
    void reset() {
        if (fHandle) reinterpret_cast<void (*)(int64_t)>(static_cast<intptr_t>(fFinalizer))(fHandle);
        fHandle = 0;
    }

private:
    int64_t fHandle;
    int64_t fFinalizer;
};

}  // namespace tramu_test
