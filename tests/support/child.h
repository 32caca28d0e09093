// Runs code in a forked child and reports how it ended and what it printed on stdout.
#pragma once

#include <functional>
#include <string>

namespace tramu_test {

struct ChildOutcome {
    bool signaled = false;
    int signal = 0;      // when signaled
    int exitCode = -1;   // when it exited
    std::string out;     // everything written to stdout

    // Ended by the alarm of runInChild's time limit.
    bool timedOut() const;
};

// With a time limit (seconds, 0 for none), a child still running when it ends is stopped by
// SIGALRM, and its address space is capped so that a runaway allocation fails instead of taking
// the machine's memory.
ChildOutcome runInChild(const std::function<void()>& body, unsigned timeLimit = 0);

// Runs code in a child that a hang or runaway memory ends by a signal, as a crash does: an alarm
// after `seconds`, and an address-space cap (left off under AddressSanitizer, whose shadow memory
// takes terabytes of address space; the alarm still ends a runaway allocation there).
ChildOutcome runBoundedInChild(const std::function<void()>& body, unsigned seconds = 10,
                               unsigned long long addressSpaceBytes = 4ull << 30);

}  // namespace tramu_test
