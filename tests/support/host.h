// A small host simulation: the five callback entry points look up the host handle in a
// registry of lambdas owned by the test, count calls and releases, and fail the test on a
// release of an unknown handle, or of one released as often as it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tramu_test {

class Host {
public:
    // The registry shared by the process; the first use registers the entry points.
    static Host& get();

    // Forgets every handle and registers the entry points again.
    void reset();

    // New host handles whose calls run the given body.
    int64_t onBoolean(std::function<uint8_t()> body);
    int64_t onInt(std::function<int32_t()> body);
    int64_t onPointer(std::function<void*()> body);
    int64_t onVoid(std::function<void()> body);

    // The handle goes to `slots` places at once, each of which releases it once (one by default).
    void giveTo(int64_t handle, int slots) { lookup(handle).slots = slots; }

    int calls(int64_t handle) const;
    int releases(int64_t handle) const;
    bool released(int64_t handle) const { return releases(handle) > 0; }
    // Handles registered and not yet released from every place they were given to.
    int live() const;
    // Every release since the last reset, in the order the library made them.
    const std::vector<int64_t>& releaseLog() const { return fReleaseLog; }

private:
    struct Entry {
        std::function<uint8_t()> boolean;
        std::function<int32_t()> integer;
        std::function<void*()> pointer;
        std::function<void()> plain;
        int slots = 1;
        int calls = 0;
        int releases = 0;
    };

    Host() = default;
    int64_t add(Entry entry);
    Entry& lookup(int64_t handle);

    static uint8_t booleanCall(int64_t handle);
    static int32_t intCall(int64_t handle);
    static void* pointerCall(int64_t handle);
    static void voidCall(int64_t handle);
    static void release(int64_t handle);

    std::map<int64_t, Entry> fEntries;
    std::vector<int64_t> fReleaseLog;
    int64_t fNext = 0x1000;
};

}  // namespace tramu_test
