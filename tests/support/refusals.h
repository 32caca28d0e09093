// Tables of maker calls that must give 0: a name for the test and the call.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tramu_test {

struct Refusal {
    const char* name;
    std::function<int64_t()> make;
};

inline void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

inline std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; }

}  // namespace tramu_test
