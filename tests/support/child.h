// Runs code in a forked child and reports how it ended and what it printed on stdout.
#pragma once

#include <functional>
#include <string>

namespace tramu_test {

// The exit code of a child whose body failed an expectation or threw; its output says where.
constexpr int kFailedInChild = 125;

struct ChildOutcome {
    bool signaled = false;
    int signal = 0;      // when signaled
    int exitCode = -1;   // when it exited
    std::string out;     // everything written to stdout

    // Ended by the alarm of runInChild's time limit.
    bool timedOut() const;
};

// With a time limit (seconds, 0 for none), a child still running when it ends is stopped by
// SIGALRM, and its memory is capped (capMemory) so that a runaway allocation ends it instead of
// taking the machine's memory.
ChildOutcome runInChild(const std::function<void()>& body, unsigned timeLimit = 0);

// Runs body in a child under the time limit, expects it to end normally (neither stopped by the
// alarm nor by any other signal, exit code 0), and returns what it printed.
std::string outputOfChild(const std::function<void()>& body, unsigned timeLimit);

}  // namespace tramu_test
