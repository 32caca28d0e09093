// Run iterators whose every operation is answered by the host. The host speaks UTF-16 indices;
// the shaper wants UTF-8 byte offsets, so each run end is converted once, at consume.
#pragma once

#include <cstddef>
#include <cstdint>

#include "include/core/SkString.h"
#include "interop/callbacks.h"
#include "interop/utf16_index_converter.h"
#include "modules/skshaper/include/SkShaper.h"

namespace tramu {

template <typename Base, typename Callback>
class TramuRunIterator : public Base {
public:
    // The text is the managed string the host iterates; it must outlive the iterator.
    explicit TramuRunIterator(const SkString& text) : fConverter(text) {}

    // Installs the four host handles in this order, each releasing the one it replaces.
    void init(int64_t consume, int64_t endOfRun, int64_t atEnd, int64_t currentValue) {
        fConsume.reset(consume);
        fEndOfRun.reset(endOfRun);
        fAtEnd.reset(atEnd);
        fCurrentValue.reset(currentValue);
    }

    void consume() override {
        fConsume();
        // Unsigned: an index past the text (or a negative answer) ends the run at the text's end.
        fEndOfCurrentRun = fConverter.toUtf8Offset(static_cast<uint32_t>(fEndOfRun()));
    }
    size_t endOfCurrentRun() const override { return fEndOfCurrentRun; }
    bool atEnd() const override { return fAtEnd(); }

protected:
    // Declared first so that it is released last.
    Callback fCurrentValue;

private:
    VarkelCallback<void, callVoidCallback> fConsume;
    VarkelCallback<int, callIntCallback> fEndOfRun;
    VarkelCallback<signed char, callBooleanCallback> fAtEnd;
    Utf16IndexConverter fConverter;
    size_t fEndOfCurrentRun = 0;
};

// The current font is a Font handle of the host's, valid while the shaper uses it.
class TramuFontRunIterator final
        : public TramuRunIterator<SkShaper::FontRunIterator, VarkelCallback<void*, callNativePointerCallback>> {
public:
    using TramuRunIterator::TramuRunIterator;
    const SkFont& currentFont() const override { return *static_cast<const SkFont*>(fCurrentValue()); }
};

class TramuBiDiRunIterator final
        : public TramuRunIterator<SkShaper::BiDiRunIterator, VarkelCallback<int, callIntCallback>> {
public:
    using TramuRunIterator::TramuRunIterator;
    uint8_t currentLevel() const override { return static_cast<uint8_t>(fCurrentValue()); }
};

class TramuScriptRunIterator final
        : public TramuRunIterator<SkShaper::ScriptRunIterator, VarkelCallback<int, callIntCallback>> {
public:
    using TramuRunIterator::TramuRunIterator;
    SkFourByteTag currentScript() const override { return static_cast<SkFourByteTag>(fCurrentValue()); }
};

// The current language is the host's zero-terminated tag, valid while the shaper uses it.
class TramuLanguageRunIterator final
        : public TramuRunIterator<SkShaper::LanguageRunIterator, VarkelCallback<void*, callInteropPointerCallback>> {
public:
    using TramuRunIterator::TramuRunIterator;
    const char* currentLanguage() const override { return static_cast<const char*>(fCurrentValue()); }
};

// The host names the kind by number: 1 font, 2 bidi, 3 script, 4 language. Any other number
// ends the process.
SkShaper::RunIterator* makeTramuRunIterator(int32_t type, const SkString& text);
void initTramuRunIterator(SkShaper::RunIterator* iterator, int32_t type, int64_t consume, int64_t endOfRun,
                          int64_t atEnd, int64_t currentValue);

}  // namespace tramu
