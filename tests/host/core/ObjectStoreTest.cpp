// The store behind the host's opaque handles: a destroyed object gives back what it holds at
// once, its own bytes included; its handle keeps raising and is never given to a new object.
#include "HeldBytes.h"

#include "core/ObjectStore.h"

#include <gtest/gtest.h>

#include <functional>

#include <set>
#include <string>
#include <vector>

namespace {

int raisedCode(const std::function<void()>& call) {
    try {
        call();
    } catch (const host::HostRaise& error) {
        return error.code;
    }
    return 0;
}

struct Counted {
    explicit Counted(int& live) : live(live) { ++live; }
    ~Counted() { --live; }
    int& live;
    std::vector<char> payload = std::vector<char>(4096);
};

TEST(ObjectStore, ADestroyedObjectGoesAtOnceAndItsHandleKeepsRaisingWithoutAnAlias) {
    int live = 0;
    host::ObjectStore<Counted> store;
    std::set<const void*> stale;
    for (int round = 0; round < 100; ++round) {
        Counted* object = store.make(live);
        const void* handle = store.handleOf<const void*>(object);
        // A new object never takes the handle of one destroyed before.
        EXPECT_EQ(stale.count(handle), 0u);
        EXPECT_EQ(store.get(handle), object);
        store.destroy(object);
        stale.insert(handle);
        EXPECT_EQ(live, 0);
    }
    for (const void* handle : stale)
        EXPECT_EQ(raisedCode([&] { store.get(handle); }), host::ObjectNoLongerExists);
    int notGiven = 0;
    EXPECT_EQ(raisedCode([&] { store.get(&notGiven); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { store.get(static_cast<const void*>(nullptr)); }),
              host::BadParameter);
    store.make(live);
    store.clear();
    EXPECT_EQ(live, 0);
}

// Objects made and destroyed one after another, as a plug-in opens and closes a stream for
// every page of every document, leave nothing behind: the store holds what its live objects
// take, however many went before.
TEST(ObjectStore, ObjectsMadeAndDestroyedForAWholeRunLeaveNoBytesBehind) {
    int live = 0;
    host::ObjectStore<Counted> store;
    const auto round = [&](int count) {
        for (int i = 0; i < count; ++i)
            store.destroy(store.make(live));
    };
    Counted* kept = store.make(live);
    round(100);
    const long before = heldBytes();
    round(20000);
    EXPECT_LE(heldBytes() - before, 1024) << "bytes kept for 20,000 destroyed objects";
    EXPECT_EQ(store.countAlive(), 1u);
    EXPECT_EQ(store.get(store.handleOf<const void*>(kept)), kept);
    store.clear();
    EXPECT_EQ(live, 0);
}

// Each store's handles are numbers of its own: a handle of one store is a bad parameter to
// another, whether its object lives or went.
TEST(ObjectStore, AHandleOfOneStoreIsABadParameterToAnother) {
    int live = 0;
    host::ObjectStore<Counted> first;
    host::ObjectStore<Counted> second;
    const void* alive = first.handleOf<const void*>(first.make(live));
    Counted* gone = first.make(live);
    const void* stale = first.handleOf<const void*>(gone);
    first.destroy(gone);
    second.make(live);
    EXPECT_EQ(raisedCode([&] { second.get(alive); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { second.get(stale); }), host::BadParameter);
    EXPECT_EQ(raisedCode([&] { first.get(stale); }), host::ObjectNoLongerExists);
}

} // namespace
