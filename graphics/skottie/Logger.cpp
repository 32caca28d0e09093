// Skottie loggers: TramuLogger, reference counted (shared release), read by the host during its
// log callback.
#include "graphics/skottie/TramuLogger.h"
#include "interop/handles.h"
#include "tramu/skottie.h"

using namespace tramu;

// Handles are object addresses (api.h), read here as TramuLogger for each export below.
static TramuLogger* loggerOf(int64_t h) { return ptr<TramuLogger>(h); }

// The host gets the single reference that sk_make_sp creates, released with the shared release.
TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nMake() { return release(sk_make_sp<TramuLogger>()); }

TRAMU_API(void) org_brondel_skia_skottie_Logger__1nInit(int64_t logger, int64_t callback) {
    loggerOf(logger)->init(callback);
}

// Read these getters only inside the log callback: TramuLogger::log puts message, JSON and level
// back to empty, absent and kError's value as soon as the callback returns.
TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nGetLogMessage(int64_t logger) {
    return handle(loggerOf(logger)->message());
}

TRAMU_API(int64_t) org_brondel_skia_skottie_Logger__1nGetLogJson(int64_t logger) {
    return handle(loggerOf(logger)->json());
}

TRAMU_API(int32_t) org_brondel_skia_skottie_Logger__1nGetLogLevel(int64_t logger) {
    return loggerOf(logger)->level();
}
