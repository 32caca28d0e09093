/*
 * Creates host-backed run iterators and installs their callbacks, choosing the concrete class from
 * the host's kind number. byKind hands the lambda a null pointer typed as that class, so the
 * generic lambda's auto parameter picks the type without any object.
 */
#include "text/shaper/TramuRunIterator.h"

#include "interop/abort.h"

namespace tramu {

namespace {

// Calls f with the iterator seen as the class of its kind.
template <typename F>
auto byKind(int32_t type, F&& f) {
    switch (type) {
        case 1: return f(static_cast<TramuFontRunIterator*>(nullptr));
        case 2: return f(static_cast<TramuBiDiRunIterator*>(nullptr));
        case 3: return f(static_cast<TramuScriptRunIterator*>(nullptr));
        case 4: return f(static_cast<TramuLanguageRunIterator*>(nullptr));
        default: todoAbort("unsupported run iterator type");
    }
}

}  // namespace

SkShaper::RunIterator* makeTramuRunIterator(int32_t type, const SkString& text) {
    return byKind(type, [&](auto* kind) -> SkShaper::RunIterator* {
        return new std::remove_pointer_t<decltype(kind)>(text);
    });
}

void initTramuRunIterator(SkShaper::RunIterator* iterator, int32_t type, int64_t consume, int64_t endOfRun,
                          int64_t atEnd, int64_t currentValue) {
    byKind(type, [&](auto* kind) {
        // The type must be the one the iterator was made with, since the cast relies on it.
        static_cast<decltype(kind)>(iterator)->init(consume, endOfRun, atEnd, currentValue);
    });
}

}  // namespace tramu
