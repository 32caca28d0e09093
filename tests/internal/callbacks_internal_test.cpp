// The callback stubs and the holder of one host handle, against the simulated host and against
// raw entry tables that show what the library reads from each entry.
#include <gtest/gtest.h>

#include <vector>

#include "interop/callbacks.h"
#include "support/host.h"

using namespace tramu;
using tramu_test::Host;

namespace {

using VoidHolder = VarkelCallback<void, callVoidCallback>;
using BooleanHolder = VarkelCallback<signed char, callBooleanCallback>;
using IntHolder = VarkelCallback<int, callIntCallback>;
using NativePointerHolder = VarkelCallback<void*, callNativePointerCallback>;
using InteropPointerHolder = VarkelCallback<void*, callInteropPointerCallback>;

// Each test starts from a fresh simulated host and leaves it registered again, since a test may
// install a raw table in between.
class Callbacks : public ::testing::Test {
protected:
    Host& host = Host::get();
    void SetUp() override { host.reset(); }
    void TearDown() override { host.reset(); }
};

// A raw table: every entry answers with its handle (so the handle picks the answer) and logs it.
struct RawTable {
    static inline std::vector<int64_t> calls, releases;
    static int32_t answer(int64_t h) { return (calls.push_back(h), static_cast<int32_t>(h)); }
    static void* pointer(int64_t h) { return (calls.push_back(h), reinterpret_cast<void*>(h)); }
    static void plain(int64_t h) { calls.push_back(h); }
    static void release(int64_t h) { releases.push_back(h); }

    static void install() {
        calls.clear();
        releases.clear();
        // The boolean entry returns a whole int: only its low byte may count.
        tramu_initCallbacks(reinterpret_cast<tramu_boolean_call>(&answer), &answer, &pointer, &plain, &release);
    }
};

TEST_F(Callbacks, BooleanResultCountsByItsLowByte) {
    RawTable::install();
    const std::pair<int64_t, signed char> cases[] = {{0x100, 0}, {0x01, 1}, {0xFF00, 0}, {0x1FF, 1}, {0x80, 1}};
    for (auto [answer, expected] : cases) {
        EXPECT_EQ(callBooleanCallback(answer), expected) << std::hex << answer;
        BooleanHolder holder;
        holder.reset(answer);
        EXPECT_EQ(holder(), expected) << std::hex << answer;
    }
}

TEST_F(Callbacks, EachStubReachesItsEntryWithTheHandle) {
    RawTable::install();
    EXPECT_EQ(callIntCallback(-7), -7);
    EXPECT_EQ(callNativePointerCallback(0x1234), reinterpret_cast<void*>(0x1234));
    EXPECT_EQ(callInteropPointerCallback(0x1234), reinterpret_cast<void*>(0x1234));
    callVoidCallback(42);
    releaseCallbackHandle(43);
    EXPECT_EQ(RawTable::calls, (std::vector<int64_t>{-7, 0x1234, 0x1234, 42}));
    EXPECT_EQ(RawTable::releases, (std::vector<int64_t>{43}));
}

TEST_F(Callbacks, BothPointerHoldersCallTheSameHostEntry) {
    int target = 0;
    const int64_t h = host.onPointer([&] { return &target; });
    {
        NativePointerHolder native;
        InteropPointerHolder interop;
        native.reset(h);
        EXPECT_EQ(native(), &target);
        interop.reset(host.onPointer([&] { return &target; }));
        EXPECT_EQ(interop(), &target);
        EXPECT_EQ(host.calls(h), 1);
        EXPECT_EQ(host.calls(interop.handle()), 1);
    }
    EXPECT_EQ(host.live(), 0);
}

TEST_F(Callbacks, HolderReleasesOnReplacementAndDestructionOnly) {
    int drawn = 0;
    const int64_t a = host.onVoid([&] { ++drawn; });
    const int64_t b = host.onVoid([&] { drawn += 10; });
    {
        VoidHolder holder;
        holder.reset(a);
        holder();
        EXPECT_EQ(host.releases(a), 0);

        holder.reset(b);
        EXPECT_EQ(host.releases(a), 1);
        EXPECT_EQ(host.releases(b), 0);
        holder();
        holder();
        EXPECT_EQ(drawn, 21);
        EXPECT_EQ(host.releases(b), 0);
    }
    EXPECT_EQ(host.releases(a), 1);
    EXPECT_EQ(host.releases(b), 1);
    EXPECT_EQ(host.calls(a), 1);
    EXPECT_EQ(host.calls(b), 2);
}

TEST_F(Callbacks, HolderWithoutHandleReleasesNothing) {
    RawTable::install();
    { IntHolder never; }
    {
        IntHolder cleared;
        cleared.reset(0);
    }
    // Deleting through the holder's own type runs the same release.
    auto* heap = new IntHolder;
    heap->reset(5);
    delete heap;
    EXPECT_EQ(RawTable::releases, (std::vector<int64_t>{5}));
}

TEST_F(Callbacks, HoldersCallTheNewestTableAfterReregistration) {
    IntHolder holder;
    holder.reset(host.onInt([] { return 1; }));
    EXPECT_EQ(holder(), 1);

    RawTable::install();
    const int64_t h = holder.handle();
    EXPECT_EQ(holder(), static_cast<int32_t>(h));
    EXPECT_EQ(RawTable::calls, (std::vector<int64_t>{h}));

    holder.reset(0);  // the release goes to the new table as well
    EXPECT_EQ(RawTable::releases, (std::vector<int64_t>{h}));
    EXPECT_EQ(host.releases(h), 0);
}

TEST_F(Callbacks, ParkedDataIsSeenOnlyDuringTheCall) {
    struct Drawer {
        const char* canvas = "resting";
        VoidHolder draw;
    } drawer;
    const char* seen = nullptr;
    drawer.draw.reset(host.onVoid([&] { seen = drawer.canvas; }));
    {
        Parked<const char*> parked(drawer.canvas, "parked", "resting");
        drawer.draw();
    }
    EXPECT_STREQ(seen, "parked");
    EXPECT_STREQ(drawer.canvas, "resting");
}

}  // namespace
