#include "support/child.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/memory_cap.h"

namespace tramu_test {

bool ChildOutcome::timedOut() const { return signaled && signal == SIGALRM; }

namespace {

// A failure recorded in the child (an expectation in its body, or an exception the test framework
// caught there) would stay in the child, which would then go on to run the rest of the tests. The
// test framework has printed it on the child's stdout by now: the child ends there, so that the
// parent sees it.
class EndChildOnFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed()) return;
        std::fflush(stdout);
        _exit(kFailedInChild);
    }
};

}  // namespace

ChildOutcome runInChild(const std::function<void()>& body, unsigned timeLimit) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        ::testing::UnitTest::GetInstance()->listeners().Append(new EndChildOnFailure);
        if (timeLimit > 0) {
            capMemory();
            alarm(timeLimit);
        }
        body();
        std::fflush(stdout);
        _exit(0);
    }
    close(fds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) outcome.out.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        outcome.signaled = true;
        outcome.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        outcome.exitCode = WEXITSTATUS(status);
    }
    return outcome;
}

std::string outputOfChild(const std::function<void()>& body, unsigned timeLimit) {
    const ChildOutcome outcome = runInChild(body, timeLimit);
    EXPECT_FALSE(outcome.timedOut()) << "still running after " << timeLimit << " s";
    EXPECT_FALSE(outcome.signaled) << "ended by signal " << outcome.signal << " (" << strsignal(outcome.signal) << ")";
    EXPECT_EQ(outcome.exitCode, outcome.signaled ? -1 : 0);
    return outcome.out;
}

}  // namespace tramu_test
