// Captures what a piece of code writes to standard error in this process.
#pragma once

#include <functional>
#include <string>

namespace tramu_test {

std::string captureStderr(const std::function<void()>& body);

}  // namespace tramu_test
