// A skottie logger that forwards each message to the host through its log callback.
#pragma once

#include <cstdint>

#include "include/core/SkString.h"
#include "interop/callbacks.h"
#include "modules/skottie/include/Skottie.h"

namespace tramu {

class TramuLogger : public skottie::Logger {
public:
    // Swaps in the log callback's host handle and releases the one it replaces.
    void init(int64_t callback) { logCallback.reset(callback); }

    // The log call in progress; outside one, an empty message, no JSON and the error level.
    const SkString* message() const { return &loggedMessage; }
    const SkString* json() const { return hasJson ? &loggedJson : nullptr; }
    int32_t level() const { return loggedLevel; }

    void log(Level level, const char message[], const char* json) override;

private:
    static constexpr int32_t kRestingLevel = static_cast<int32_t>(Level::kError);

    SkString loggedMessage;
    SkString loggedJson;
    VarkelCallback<void, callVoidCallback> logCallback;
    int32_t loggedLevel = kRestingLevel;
    bool hasJson = false;
};

}  // namespace tramu
