/*
 * Builds host run iterators and run handlers whose callbacks are test lambdas registered with
 * Host. The lambdas capture this, so each object must stay where it is and outlive the library's
 * use of it, which is why copying is deleted.
 */
#include "support/host_shaping.h"

#include "support/host.h"
#include "tramu/runhandler.h"
#include "tramu/runiterator.h"

namespace tramu_test {

HostRunIterator::HostRunIterator(RunIteratorType type, int64_t text, std::vector<Run> runs)
        : fRuns(std::move(runs)),
          fIterator(org_brondel_skia_shaper_Shaper_RunIterator_1nCreateRunIterator(type, text),
                    org_brondel_skia_shaper_Shaper_RunIterator_1nGetFinalizer()) {
    Host& host = Host::get();
    fOnConsume = host.onVoid([this] { ++fConsumed; });
    // Valid only after a consume: with runs {5, a} and {9, b}, the first consume makes the end 5
    // and the value a, and the second makes them 9 and b and makes atEnd true.
    fOnEndOfRun = host.onInt([this] { return fRuns[fConsumed - 1].end; });
    fOnAtEnd = host.onBoolean([this] { return static_cast<uint8_t>(fConsumed == fRuns.size()); });
    auto current = [this] { return fRuns[fConsumed - 1].value; };
    // Font and language values are handed back as pointers, bidi levels and scripts as 32-bit
    // ints.
    fOnCurrent = (type == kFontRuns || type == kLanguageRuns)
                         ? host.onPointer([current] { return reinterpret_cast<void*>(current()); })
                         : host.onInt([current] { return static_cast<int32_t>(current()); });
    org_brondel_skia_shaper_Shaper_RunIterator_1nInitRunIterator(fIterator.get(), type, fOnConsume, fOnEndOfRun,
                                                                  fOnAtEnd, fOnCurrent);
}

std::unique_ptr<HostRunIterator> oneLanguage(int64_t text, int32_t utf16Length, const char* language) {
    // One run over the whole text whose value is the language string's address, so that string
    // must live as long as the iterator is used.
    return std::make_unique<HostRunIterator>(
            kLanguageRuns, text,
            std::vector<HostRunIterator::Run>{{utf16Length, reinterpret_cast<int64_t>(language)}});
}

const char* HostRunHandler::name(Step step) {
    // In Step order, so each step indexes its own name.
    static const char* const names[] = {"beginLine", "runInfo", "commitRunInfo", "runBuffer", "commitRunBuffer",
                                        "commitLine"};
    return names[step];
}

HostRunHandler::HostRunHandler()
        : fHandler(org_brondel_skia_shaper_Shaper_RunHandler_1nCreate(),
                   org_brondel_skia_shaper_Shaper_RunHandler_1nGetFinalizer()) {
    for (int step = 0; step < kStepCount; ++step) {
        // The hook is read at call time, so hooks set with on after construction still run.
        fHandles[step] = Host::get().onVoid([this, step] {
            fLog.push_back(name(static_cast<Step>(step)));
            if (fHooks[step]) fHooks[step]();
        });
    }
    org_brondel_skia_shaper_Shaper_RunHandler_1nInit(fHandler.get(), fHandles[kBeginLine], fHandles[kRunInfo],
                                                      fHandles[kCommitRunInfo], fHandles[kRunBuffer],
                                                      fHandles[kCommitRunBuffer], fHandles[kCommitLine]);
}

}  // namespace tramu_test
