/*
 * Collects the name of every function declared with TRAMU_API in the top-level files of the public
 * include directory.
 */
#include "support/exports.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace tramu_test {

std::set<std::string> declaredExports() {
    std::set<std::string> names;
    // The regex captures the identifier that follows the parenthesised TRAMU_API argument and
    // precedes an opening parenthesis. For example, "TRAMU_API(void) foo (" yields foo. The set
    // drops duplicates.
    const std::regex declaration(R"(TRAMU_API\([^)]*\)\s*([A-Za-z0-9_]+)\s*\()");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TRAMU_SOURCE_DIR) + "/include/tramu")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            names.insert((*it)[1]);
        }
    }
    return names;
}

}  // namespace tramu_test
