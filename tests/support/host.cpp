/*
 * Keeps one process-wide registry that maps host handles to test lambdas and registers five static
 * entry points with the library; each call looks its handle up, counts the call and runs the
 * matching body, while release only counts and logs. Unknown handles, use after every slot has
 * released a handle, and releases beyond the slots given each add a gtest failure instead of
 * crashing. reset clears the entries and the log but leaves the handle counter running.
 */
#include "support/host.h"

#include <gtest/gtest.h>

#include "tramu/callbacks.h"

namespace tramu_test {

Host& Host::get() {
    // Built once and never deleted here, with the entry points registered before its first use.
    static Host* host = [] {
        auto* h = new Host;
        h->reset();
        return h;
    }();
    return *host;
}

void Host::reset() {
    // fNext is not reset, so a handle from before a reset is never handed out again.
    fEntries.clear();
    fReleaseLog.clear();
    tramu_initCallbacks(&Host::booleanCall, &Host::intCall, &Host::pointerCall, &Host::voidCall, &Host::release);
}

int64_t Host::add(Entry entry) {
    const int64_t handle = fNext++;
    fEntries.emplace(handle, std::move(entry));
    return handle;
}

int64_t Host::onBoolean(std::function<uint8_t()> body) { return add({.boolean = std::move(body)}); }
int64_t Host::onInt(std::function<int32_t()> body) { return add({.integer = std::move(body)}); }
int64_t Host::onPointer(std::function<void*()> body) { return add({.pointer = std::move(body)}); }
int64_t Host::onVoid(std::function<void()> body) { return add({.plain = std::move(body)}); }

Host::Entry& Host::lookup(int64_t handle) {
    auto it = fEntries.find(handle);
    if (it == fEntries.end()) {
        ADD_FAILURE() << "the library used unknown host handle " << handle;
        // An unknown handle yields a freshly cleared shared entry, so the call runs no body and
        // returns 0 or null.
        static Entry none;
        none = {};
        return none;
    }
    // A handle used after all its slots have released it is reported, but the call still goes
    // ahead.
    if (it->second.releases >= it->second.slots) ADD_FAILURE() << "the library used released host handle " << handle;
    return it->second;
}

int Host::calls(int64_t handle) const {
    auto it = fEntries.find(handle);
    return it == fEntries.end() ? 0 : it->second.calls;
}

int Host::releases(int64_t handle) const {
    auto it = fEntries.find(handle);
    return it == fEntries.end() ? 0 : it->second.releases;
}

int Host::live() const {
    int count = 0;
    for (const auto& [handle, entry] : fEntries) count += entry.releases < entry.slots;
    return count;
}

uint8_t Host::booleanCall(int64_t handle) {
    Entry& e = get().lookup(handle);
    ++e.calls;
    return e.boolean ? e.boolean() : 0;
}

int32_t Host::intCall(int64_t handle) {
    Entry& e = get().lookup(handle);
    ++e.calls;
    return e.integer ? e.integer() : 0;
}

void* Host::pointerCall(int64_t handle) {
    Entry& e = get().lookup(handle);
    ++e.calls;
    return e.pointer ? e.pointer() : nullptr;
}

void Host::voidCall(int64_t handle) {
    Entry& e = get().lookup(handle);
    ++e.calls;
    if (e.plain) e.plain();
}

void Host::release(int64_t handle) {
    get().fReleaseLog.push_back(handle);
    auto it = get().fEntries.find(handle);
    if (it == get().fEntries.end()) {
        ADD_FAILURE() << "release of unknown host handle " << handle;
        return;
    }
    // Given two slots, the second release passes and the third fails.
    if (++it->second.releases > it->second.slots) {
        ADD_FAILURE() << "host handle " << handle << " released " << it->second.releases << " times, given "
                      << it->second.slots;
    }
}

}  // namespace tramu_test
