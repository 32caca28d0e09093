// Lets the host cut a picture playback short.
#pragma once

#include <cstdint>

#include "include/core/SkPicture.h"
#include "interop/callbacks.h"

namespace tramu {

// Lives on the stack for one playback; the host handle it is given is released when it goes.
class VarkelAbortCallback : public SkPicture::AbortCallback {
public:
    explicit VarkelAbortCallback(int64_t handle);

    bool abort() override;

private:
    VarkelCallback<signed char, callBooleanCallback> abortCallback;
};

}  // namespace tramu
