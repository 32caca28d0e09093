// An object the test owns and frees with its family's finaliser, as a host wrapper would.
#pragma once

#include <cstdint>
#include <utility>

#include "tramu/interop.h"

namespace tramu_test {

class Owned {
public:
    Owned(int64_t handle, int64_t finalizer) : fHandle(handle), fFinalizer(finalizer) {}
    Owned(Owned&& other) noexcept
        : fHandle(std::exchange(other.fHandle, 0)), fFinalizer(other.fFinalizer) {}
    Owned(const Owned&) = delete;
    ~Owned() { reset(); }

    // Finalises the object now; later calls do nothing.
    void reset() {
        if (fHandle) org_brondel_skia_impl_Managed__invokeFinalizer(fFinalizer, std::exchange(fHandle, 0));
    }
    int64_t get() const { return fHandle; }
    explicit operator bool() const { return fHandle != 0; }

private:
    int64_t fHandle;
    int64_t fFinalizer;
};

}  // namespace tramu_test
