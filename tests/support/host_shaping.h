// Host-implemented run iterators and run handlers over the callback host simulation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/owned.h"

namespace tramu_test {

// Run iterator kinds as the host numbers them.
enum RunIteratorType : int32_t { kFontRuns = 1, kBidiRuns = 2, kScriptRuns = 3, kLanguageRuns = 4 };

// A host run iterator that walks a fixed list of runs: each consume moves to the next one.
class HostRunIterator {
public:
    struct Run {
        int32_t end;    // UTF-16 index, as the host answers
        int64_t value;  // a Font handle, a level, a script tag or a language tag's address
    };

    HostRunIterator(RunIteratorType type, int64_t text, std::vector<Run> runs);
    HostRunIterator(const HostRunIterator&) = delete;

    int64_t get() const { return fIterator.get(); }
    int64_t onConsume() const { return fOnConsume; }
    int64_t onEndOfRun() const { return fOnEndOfRun; }
    int64_t onAtEnd() const { return fOnAtEnd; }
    int64_t onCurrent() const { return fOnCurrent; }
    void finalize() { fIterator.reset(); }

private:
    std::vector<Run> fRuns;
    size_t fConsumed = 0;  // runs consumed so far; the current run is the last of them
    Owned fIterator;
    int64_t fOnConsume, fOnEndOfRun, fOnAtEnd, fOnCurrent;
};

// A host language iterator that answers one language over the whole text.
std::unique_ptr<HostRunIterator> oneLanguage(int64_t text, int32_t utf16Length, const char* language = "en");

// A host run handler that logs each callback by name and runs the test's hooks in them.
class HostRunHandler {
public:
    enum Step { kBeginLine, kRunInfo, kCommitRunInfo, kRunBuffer, kCommitRunBuffer, kCommitLine, kStepCount };
    static const char* name(Step step);

    HostRunHandler();
    HostRunHandler(const HostRunHandler&) = delete;

    int64_t get() const { return fHandler.get(); }
    int64_t handle(Step step) const { return fHandles[step]; }
    // Runs during every call of that step, after it is logged.
    void on(Step step, std::function<void()> hook) { fHooks[step] = std::move(hook); }
    const std::vector<std::string>& log() const { return fLog; }
    void finalize() { fHandler.reset(); }

private:
    Owned fHandler;
    int64_t fHandles[kStepCount];
    std::function<void()> fHooks[kStepCount];
    std::vector<std::string> fLog;
};

}  // namespace tramu_test
