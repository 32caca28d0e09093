#include "graphics/skottie/TramuLogger.h"

#include "interop/convert.h"

namespace tramu {

// The host reads the message through the getters while its callback runs; the fields return to
// their resting state as soon as it returns, so nothing dangles between messages.
void TramuLogger::log(Level level, const char message[], const char* json) {
    Parked<int32_t> parkedLevel(loggedLevel, static_cast<int32_t>(level), kRestingLevel);
    Parked<SkString> parkedMessage(loggedMessage, toSkString(message));
    Parked<bool> parkedHasJson(hasJson, json != nullptr);
    Parked<SkString> parkedJson(loggedJson, toSkString(json));
    logCallback();
}

}  // namespace tramu
