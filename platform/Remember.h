// The bounded caches of the platform font manager's answers.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace tramu {

// The answers for the keys asked for last, at most `limit` of them, each made on first use. Hosts
// may ask with any names, tags and characters, so a new key beyond the limit takes the place of
// the one left unasked longest; a host that keeps coming back to fewer keys than the limit, in
// whatever order, makes each answer once. It takes no lock: its callers hold theirs around every
// call, and around the use of the answer it returns.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class Remembered {
public:
    explicit Remembered(size_t limit) : fLimit(limit) {}
    // The recency list points into the map's nodes, so a copy would point into the original. A
    // move takes the nodes along, and the list with them.
    Remembered(const Remembered&) = delete;
    Remembered& operator=(const Remembered&) = delete;
    Remembered(Remembered&&) = default;
    Remembered& operator=(Remembered&&) = delete;

    // The answer stays where it is until its key is dropped: an entry is dropped only while
    // another is added.
    template <typename Make>
    Value& get(const Key& key, Make make) {
        if (auto found = fAnswers.find(key); found != fAnswers.end()) {
            fRecent.splice(fRecent.begin(), fRecent, found->second.recent);
            return found->second.value;
        }
        Value value = make();
        if (fAnswers.size() >= fLimit && !fRecent.empty()) {
            fAnswers.erase(*fRecent.back());
            fRecent.pop_back();
        }
        auto added = fAnswers.emplace(key, Entry{std::move(value), {}}).first;
        fRecent.push_front(&added->first);
        added->second.recent = fRecent.begin();
        return added->second.value;
    }
    size_t size() const { return fAnswers.size(); }

private:
    struct Entry {
        Value value;
        typename std::list<const Key*>::iterator recent;
    };
    size_t fLimit;
    std::unordered_map<Key, Entry, Hash> fAnswers;  // its nodes, and so their keys, stay put
    std::list<const Key*> fRecent;                  // the keys, the one asked for last first
};

}  // namespace tramu
