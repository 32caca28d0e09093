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
    Owned& operator=(Owned&& other) noexcept {
        std::swap(fHandle, other.fHandle);
        std::swap(fFinalizer, other.fFinalizer);
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    // Finalises the object now; later calls do nothing.
    void reset() {
        if (fHandle) org_brondel_skia_impl_Managed__invokeFinalizer(fFinalizer, std::exchange(fHandle, 0));
    }
    // Hands the object on without finalising it.
    int64_t release() { return std::exchange(fHandle, 0); }
    int64_t get() const { return fHandle; }
    // Passed straight to exports, as a host passes its wrapper's handle.
    operator int64_t() const { return fHandle; }
    explicit operator bool() const { return fHandle != 0; }

private:
    int64_t fHandle;
    int64_t fFinalizer;
};

// An Owned whose family is fixed by the export that hands out its finaliser; 0 holds nothing.
template <int64_t (*GetFinalizer)()>
class OwnedBy : public Owned {
public:
    explicit OwnedBy(int64_t handle = 0) : Owned(handle, GetFinalizer()) {}
};

}  // namespace tramu_test
