/*
 * Points file descriptor 2 at a temporary file while the body runs, then restores it. Both stdio
 * and direct descriptor writes are caught and returned as text.
 */
#include "support/stderr.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tramu_test {

std::string captureStderr(const std::function<void()>& body) {
    std::FILE* file = std::tmpfile();
    if (!file) std::abort();
    // Flushing before the switch keeps earlier buffered output out of the capture, and flushing
    // after it keeps the body's output in.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(file), STDERR_FILENO);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

}  // namespace tramu_test
