// The page-view procedures' registrations found through their values answer as the plain list
// they replace: registration order kept, the first registration of the values removed, every
// registration of a procedure removed at once.
#include "view/PageViewProcedures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

void ProcA() {}
void ProcB() {}

// Flattens registrations to (proc, clientData) pairs so a snapshot and the model vector can be
// compared with EXPECT_EQ; vectors compare element by element, so order counts as well as
// contents.
std::vector<std::pair<HostCallback, void*>> Listed(const std::vector<host::Registration>& list) {
    std::vector<std::pair<HostCallback, void*>> values;
    for (const host::Registration& r : list)
        values.emplace_back(r.proc, r.clientData);
    return values;
}

TEST(RegistrationListTest, EveryStepLeavesTheListAPlainListWouldHold) {
    // The fixed seed replays the same 3000 steps on every run, so a step number printed by a
    // failing assert can be reproduced.
    std::mt19937 random(24);
    // Eight addresses and two procedures give only 16 distinct registrations, so equal
    // registrations pile up and remove has to take the first of several.
    char data[8];
    const HostCallback procs[] = {&ProcA, &ProcB};
    std::vector<host::Registration> model;
    host::RegistrationList list;
    for (int step = 0; step < 3000; ++step) {
        const HostCallback proc = procs[random() % 2];
        void* clientData = &data[random() % 8];
        // About 50% adds, 48% single removes and 2% removeAll, so adds and removes roughly balance
        // and the list stays short while duplicates stay common.
        const unsigned choice = random() % 100;
        if (choice < 50) {
            list.add(proc, clientData);
            model.push_back({proc, clientData});
        } else if (choice < 98) {
            list.remove(proc, clientData);
            // The model erases only the first matching registration, and nothing when none
            // matches, which is what list.remove is checked against.
            auto found = std::find_if(model.begin(), model.end(), [&](const host::Registration& r) {
                return r.proc == proc && r.clientData == clientData;
            });
            if (found != model.end())
                model.erase(found);
        } else {
            list.removeAll(proc);
            std::erase_if(model, [&](const host::Registration& r) { return r.proc == proc; });
        }
        // ASSERT stops at the first step where the list and the model part, and the streamed step
        // number names it.
        ASSERT_EQ(list.size(), model.size()) << step;
        ASSERT_EQ(Listed(list.snapshot()), Listed(model)) << step;
    }
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(list.snapshot().empty());
    list.remove(&ProcA, &data[0]); // nothing to remove: nothing happens
    EXPECT_EQ(list.size(), 0u);
}

TEST(RegistrationListTest, ManyRegistrationsGoInTheOrderTheyCame) {
    char data[1000];
    host::RegistrationList list;
    for (char& d : data)
        list.add(&ProcA, &d);
    // Removing every even index leaves the odd ones in order, so left[i] must be data[2 * i + 1]:
    // left[0] is data[1] and left[499] is data[999].
    for (int i = 0; i < 1000; i += 2)
        list.remove(&ProcA, &data[i]);
    const std::vector<host::Registration> left = list.snapshot();
    ASSERT_EQ(left.size(), 500u);
    for (size_t i = 0; i < left.size(); ++i)
        EXPECT_EQ(left[i].clientData, &data[2 * i + 1]) << i;
    // add refuses a null procedure by throwing.
    EXPECT_THROW(list.add(nullptr, &data[0]), std::exception);
}

} // namespace
