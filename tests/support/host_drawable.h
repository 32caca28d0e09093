// A host-implemented drawable (TramuDrawable) whose callbacks run the test's lambdas.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "support/owned.h"

namespace tramu_test {

class HostDrawable {
public:
    // Draws into the canvas the library lends for the call.
    using DrawBody = std::function<void(int64_t canvas)>;

    // Bounds are set from inside the bounds callback, as a host answers the query.
    explicit HostDrawable(DrawBody draw, std::array<float, 4> bounds = {0, 0, 0, 0});
    HostDrawable(const HostDrawable&) = delete;

    int64_t get() const { return fHandle; }
    int64_t onGetBounds() const { return fOnGetBounds; }
    int64_t onDraw() const { return fOnDraw; }
    // Drops the host's reference (the drawable finaliser); holders elsewhere keep it alive.
    void finalize() { fDrawable.reset(); }

private:
    Owned fDrawable;
    int64_t fHandle;  // kept after finalize: a recording may still call back
    int64_t fOnGetBounds;
    int64_t fOnDraw;
};

// A drawable the test owns: one that a recorder finished, freed with the drawable finaliser.
Owned ownDrawable(int64_t handle);

}  // namespace tramu_test
