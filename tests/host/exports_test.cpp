// The shared object exports exactly the declared C interface: no Skia, libc++ or shim symbol leaks.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include "support/exports.h"

namespace {

using tramu_test::declaredExports;

// Runs nm on the built library to list its defined dynamic symbols one per line, stripping line
// endings. If the pipe fails to open, the test fails and the set comes back empty. A nonzero exit
// from nm also fails the test.
std::set<std::string> definedDynamicSymbols() {
    std::set<std::string> names;
    const std::string command = std::string("nm -D --defined-only --format=just-symbols '") + TRAMU_LIBRARY_PATH + "'";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    char line[1024];
    while (pipe && fgets(line, sizeof line, pipe)) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) names.insert(name);
    }
    if (pipe) EXPECT_EQ(pclose(pipe), 0);
    return names;
}

TEST(Exports, OnlyTheLibrarysOwnNamesAreDefined) {
    const std::regex ownName(
            "org_brondel_(skia|tramu)_[A-Za-z0-9_]+|BackendRenderTarget_[A-Za-z0-9_]+|tramu_initCallbacks|"
            "uloc_getDefault_tramu|uloc_toLanguageTag_tramu");
    const std::set<std::string> defined = definedDynamicSymbols();
    // Without this check, an empty list from a failed nm would pass the loop below with nothing
    // tested.
    ASSERT_FALSE(defined.empty());
    for (const std::string& name : defined) EXPECT_TRUE(std::regex_match(name, ownName)) << "leaked: " << name;
}

// Checks both ways against the declared set: every declared name must be exported, and every
// exported name must be declared.
TEST(Exports, EveryDeclaredFunctionIsExportedAndNothingElse) {
    const std::set<std::string> defined = definedDynamicSymbols();
    const std::set<std::string> declared = declaredExports();
    for (const std::string& name : declared) EXPECT_TRUE(defined.count(name)) << "not exported: " << name;
    for (const std::string& name : defined) EXPECT_TRUE(declared.count(name)) << "not declared: " << name;
}

}  // namespace
