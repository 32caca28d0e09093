/*
 * Adapts a host callback handle to Skia's picture-playback abort check.
 */
#include "graphics/VarkelAbortCallback.h"

namespace tramu {

VarkelAbortCallback::VarkelAbortCallback(int64_t handle) { abortCallback.reset(handle); }

bool VarkelAbortCallback::abort() { return abortCallback(); }

}  // namespace tramu
