/*
 * Builds a new owned-pointer vector holding a freshly allocated SkString copy of each given
 * string, in the same order.
 */
#include "interop/string_lists.h"

namespace tramu {

OwnedPointerVector* copyStringsToVector(const std::vector<SkString>& strings) {
    auto* vector = new OwnedPointerVector();
    vector->reserve(strings.size());
    for (const SkString& string : strings) vector->push_back(new SkString(string));
    return vector;
}

}  // namespace tramu
