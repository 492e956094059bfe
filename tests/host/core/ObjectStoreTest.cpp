// The store behind the host's opaque handles: a destroyed object gives back what it holds at
// once, its handle keeps raising and is never given to a new object.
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
        // A new object never takes the address of one destroyed before.
        EXPECT_EQ(stale.count(object), 0u);
        EXPECT_EQ(store.get(object), object);
        store.destroy(object);
        stale.insert(object);
        EXPECT_EQ(live, 0);
    }
    for (const void* handle : stale)
        EXPECT_EQ(raisedCode([&] { store.get(handle); }), host::ObjectNoLongerExists);
    int notGiven = 0;
    EXPECT_EQ(raisedCode([&] { store.get(&notGiven); }), host::BadParameter);
    store.make(live);
    store.clear();
    EXPECT_EQ(live, 0);
}

} // namespace
