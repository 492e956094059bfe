// The names a regenerated content gives its resources, found through maps, against a search
// through every name in name order and a count from 1 for a free name, as they were found
// before: every answer and the built dictionary are the same.
#include "pdfedit/ResourceNames.h"

#include <qpdf/QPDF.hh>

#include <gtest/gtest.h>

#include <random>

namespace {

using Handle = QPDFObjectHandle;

bool SameObject(Handle a, Handle b) {
    if (a.isIndirect() || b.isIndirect())
        return a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen();
    return a.isSameObjectAs(b);
}

// The names given by searching: used names first, then the original's keys, both in name
// order; then the first free "<prefix><n>" counted from 1.
class SearchedNames {
public:
    explicit SearchedNames(Handle original) : original_(original) {}
    void use(const std::string& category, const std::string& name, Handle object) {
        Handle dict = original_.getKey("/" + category);
        Handle value =
            dict.isDictionary() && dict.hasKey("/" + name) ? dict.getKey("/" + name) : object;
        if (value.isInitialized() && !value.isNull())
            used_[category].emplace(name, value);
    }
    std::string nameFor(const std::string& category, Handle object, const std::string& prefix) {
        auto& used = used_[category];
        for (const auto& [name, value] : used)
            if (SameObject(value, object))
                return name;
        Handle dict = original_.getKey("/" + category);
        if (dict.isDictionary())
            for (const auto& [key, value] : dict.ditems())
                if (SameObject(value, object)) {
                    used.emplace(key.substr(1), value);
                    return key.substr(1);
                }
        for (int n = 1;; ++n) {
            const std::string name = prefix + std::to_string(n);
            if (!used.count(name) && !(dict.isDictionary() && dict.hasKey("/" + name))) {
                used.emplace(name, object);
                return name;
            }
        }
    }

    // The original with each named category holding what was named.
    Handle build() {
        Handle out = original_.shallowCopy();
        for (const char* category : {"/ExtGState", "/ColorSpace"}) {
            out.removeKey(category);
            auto found = used_.find(category + 1);
            if (found == used_.end() || found->second.empty())
                continue;
            Handle dict = Handle::newDictionary();
            for (const auto& [name, value] : found->second)
                dict.replaceKey("/" + name, value);
            out.replaceKey(category, dict);
        }
        return out;
    }

private:
    Handle original_;
    std::map<std::string, std::map<std::string, Handle>> used_;
};

class ResourceNamesTest : public ::testing::Test {
protected:
    void SetUp() override { pdf_.emptyPDF(); }
    Handle state(double alpha) {
        Handle dict = Handle::newDictionary();
        dict.replaceKey("/ca", Handle::newReal(alpha, 2));
        return dict;
    }
    QPDF pdf_;
};

TEST_F(ResourceNamesTest, AnObjectKeepsItsFirstNameAndANewOneTakesTheLowestFreeNumber) {
    Handle shared = pdf_.makeIndirectObject(state(0.5));
    Handle direct = state(0.25);
    Handle states = Handle::newDictionary();
    states.replaceKey("/GS2", shared);
    states.replaceKey("/GS1a", shared); // the same object under two names: the first counts
    states.replaceKey("/GS3", direct);
    Handle original = Handle::newDictionary();
    original.replaceKey("/ExtGState", states);
    original.replaceKey("/ProcSet", Handle::parse("[/PDF]"));

    host::ResourceNames names(original);
    const Handle fresh[] = {state(0.1), pdf_.makeIndirectObject(state(0.2)), state(0.3)};
    EXPECT_EQ(names.nameFor("ExtGState", fresh[0], "GS"), "GS1");
    EXPECT_EQ(names.nameFor("ExtGState", pdf_.getObject(shared.getObjGen()), "GS"), "GS1a");
    EXPECT_EQ(names.nameFor("ExtGState", fresh[1], "GS"), "GS4"); // GS2 and GS3 are the original's
    EXPECT_EQ(names.nameFor("ExtGState", direct, "GS"), "GS3");
    EXPECT_EQ(names.nameFor("ExtGState", fresh[0], "GS"), "GS1");
    EXPECT_EQ(names.nameFor("ExtGState", state(0.25), "GS"), "GS5"); // equal is not the same
    EXPECT_EQ(names.nameFor("ColorSpace", fresh[2], "CS"), "CS1");

    // Only what was named is kept in the category; other entries stay.
    Handle built = names.build();
    EXPECT_EQ(built.getKey("/ExtGState").getKeys(),
              (std::set<std::string>{"/GS1", "/GS1a", "/GS3", "/GS4", "/GS5"}));
    EXPECT_TRUE(built.getKey("/ProcSet").isArray());
    EXPECT_TRUE(built.getKey("/ColorSpace").getKey("/CS1").isSameObjectAs(fresh[2]));
}

// A long run of names used and asked for over an original holding indirect and direct objects,
// some under two names, with gaps in its numbers: each answer and the built dictionary equal
// the searched ones.
TEST_F(ResourceNamesTest, EveryAnswerEqualsTheSearchedOne) {
    std::mt19937 random(24);
    std::vector<Handle> objects;
    for (int i = 0; i < 30; ++i)
        objects.push_back(i % 2 ? pdf_.makeIndirectObject(state(i / 100.0)) : state(i / 100.0));
    Handle original = Handle::newDictionary();
    for (const char* category : {"/ExtGState", "/ColorSpace"}) {
        Handle dict = Handle::newDictionary();
        for (int i = 0; i < 12; ++i) {
            const int n = static_cast<int>(random() % 20) + 1;
            dict.replaceKey(std::string(category[1] == 'E' ? "/GS" : "/CS") + std::to_string(n),
                            objects[random() % 10]);
        }
        original.replaceKey(category, dict);
    }
    host::ResourceNames names(original);
    SearchedNames searched(original);
    for (int step = 0; step < 400; ++step) {
        const bool graphics = random() % 2 == 0;
        const std::string category = graphics ? "ExtGState" : "ColorSpace";
        const std::string prefix = graphics ? "GS" : "CS";
        Handle object = objects[random() % objects.size()];
        if (random() % 4 == 0) {
            const std::string name = prefix + std::to_string(random() % 30);
            names.use(category, name, object);
            searched.use(category, name, object);
            continue;
        }
        ASSERT_EQ(names.nameFor(category, object, prefix),
                  searched.nameFor(category, object, prefix))
            << step;
    }
    EXPECT_EQ(names.build().unparse(), searched.build().unparse());
}

} // namespace
