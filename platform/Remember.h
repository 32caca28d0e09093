// The bounded caches of the platform font manager's answers.
#pragma once

#include <cstddef>

namespace tramu {

// The answer kept for the key, made on first use. Hosts may ask with any names, tags and
// characters, so a cache that reaches its limit starts again rather than grow.
template <typename Map, typename Make>
typename Map::mapped_type& remember(Map& answers, const typename Map::key_type& key, size_t limit, Make make) {
    if (auto found = answers.find(key); found != answers.end()) return found->second;
    if (answers.size() >= limit) answers.clear();
    return answers.emplace(key, make()).first->second;
}

}  // namespace tramu
