// AcquireHostTable: the direct request and the walk down the fallback versions.
#include "HostTestFixture.h"
#include "TestPlugin.h"

#include "core/FaultInjection.h"
#include "core/TableInstances.h"
#include "core/TableRegistry.h"

namespace {

class TableImport : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        withTables();
    }
    struct Result {
        HostBool ok;
        HostTable table;
        uint32_t version;
        int requests; // HostCoreGetTable calls
    };
    // Counts only the HostCoreGetTable calls this one acquisition makes. It primes table with 1
    // and version with 0xDEAD, so the tests can see that AcquireHostTable writes both outputs,
    // including when it fails.
    Result acquire(const char* name, uint32_t requested) {
        host::faults().countCalls();
        const int before = host::faults().calls("HostCoreGetTable");
        Result r{0, reinterpret_cast<HostTable>(1), 0xDEAD, 0};
        r.ok = AcquireHostTable(name, requested, &r.version, &r.table);
        r.requests = host::faults().calls("HostCoreGetTable") - before;
        return r;
    }
};

// With AcroSupport lowered to 0x50000, no direct request is made and the walk starts at 0x50001,
// then 0x50000 and the entries below. PDSysFont offered at 0x40005 is found on the third request
// and reported at the host's 0x40005, while an exact 0x40000 takes a fourth request.
TEST_F(TableImport, BelowAcroSupport60000EveryTableComesFromTheFallbackList) {
    HostTables.acroSupport.version = 0x50000;
    struct Case {
        const char* name;
        uint32_t offered;
        uint32_t requested;
        bool ok;
        uint32_t version;
        int requests;
    };
    const Case cases[] = {
        // "Core" and "Win" are tried at 0x50001, then 0x50000.
        {"Core", 0x50000, 0x50000, true, 0x50000, 2},
        {"Win", 0x50000, 0x50000, true, 0x50000, 2},
        {"Win", 0x40000, 0x50000, false, 0, 2},
        // "PDSysFont" walks from 0x50001 down to 0x40000.
        {"PDSysFont", 0x40000, 0x40000, true, 0x40000, 4},
        {"PDSysFont", 0x40005, 0x40000, true, 0x40005, 3},
        // A request of 0x60000 fails at once: the first list entry is already below it.
        {"Cos", 0x60000, 0x60000, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " offered " + std::to_string(c.offered));
        // Offering before each row sets the version the host answers for that name in this row.
        host::tables().offer(c.name, c.offered);
        const Result r = acquire(c.name, c.requested);
        EXPECT_EQ(r.ok != 0, c.ok);
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(r.requests, c.requests);
        EXPECT_EQ(r.table, c.ok ? host::tables().byName(c.name) : nullptr);
    }
}

// At the AcroSupport 0x80000 set by withTables, one direct request suffices. The version written
// is the host's 0x70000, not the 0x60000 that was asked for.
TEST_F(TableImport, UsesTheHostsVersionAnswerForADirectRequest) {
    host::tables().offer("Cos", 0x70000);
    const Result r = acquire("Cos", 0x60000);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.table, &host::cosTable());
    EXPECT_EQ(r.version, 0x70000u);
    EXPECT_EQ(r.requests, 1);
}

// Cos requested at 0x60000 takes one call and is recorded at 0x50001. Win requested at 0x40000
// takes three calls in all, and the recorded version is that of the entry that answered.
TEST_F(TableImport, ATableOfUnknownVersionIsRecordedUnderTheFirstEntryBelowTheRequest) {
    host::tables().setVersionUnknown("Cos");
    Result r = acquire("Cos", 0x60000);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.table, &host::cosTable());
    EXPECT_EQ(r.version, 0x50001u);
    EXPECT_EQ(r.requests, 1);

    // When the request lets the walk try an entry, that entry's answer counts.
    host::tables().setVersionUnknown("Win");
    r = acquire("Win", 0x40000);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.version, 0x50000u); // 0x50001 fails, 0x50000 is found
    EXPECT_EQ(r.requests, 3);
}

// A removed table overwrites both primed outputs, with null and 0.
TEST_F(TableImport, AMissingTableWritesANullTableAndVersionZero) {
    host::tables().remove("PDSRead");
    const Result r = acquire("PDSRead", 0x60000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.table, nullptr);
    EXPECT_EQ(r.version, 0u);
}

// A version answer of zero fails the call even though the Cos table was found and written to the
// output.
TEST_F(TableImport, AVersionAnswerOfZeroFails) {
    host::tables().offer("Cos", 0);
    const Result r = acquire("Cos", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.table, &host::cosTable());
    EXPECT_EQ(r.version, 0u);
}

} // namespace
