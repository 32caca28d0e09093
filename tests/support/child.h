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
};

ChildOutcome runInChild(const std::function<void()>& body);

}  // namespace tramu_test
