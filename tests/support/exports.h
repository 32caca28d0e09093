// The C interface as the headers under include/tramu/ declare it.
#pragma once

#include <set>
#include <string>

namespace tramu_test {

// The name of every function the headers declare.
std::set<std::string> declaredExports();

}  // namespace tramu_test
