// Dictionaries and arrays: get, put, remove, test, enumerate, insert; direct and indirect
// values as they appear in the saved file.
#include "CosTestSupport.h"

#include <string>
#include <vector>

namespace {

class CosContainers : public CosTest {};

TEST_F(CosContainers, AMissingOrNullValueReadsAsTheNullObject) {
    const HostCosObj dict = HostCosMakeDict(cos_, 0, 0);
    // A missing key and a key holding null both read as the null object.
    EXPECT_EQ(HostCosGetDictValue(dict, atom("Missing")), HostCosMakeNull());
    HostCosPutDictValue(dict, atom("Nothing"), HostCosMakeNull());
    EXPECT_EQ(HostCosGetDictValue(dict, atom("Nothing")), HostCosMakeNull());
    // A key whose value is null counts as absent when tested.
    EXPECT_FALSE(HostCosTestDictKeyAtom(dict, atom("Nothing")));

    HostCosPutDictValue(dict, atom("A"), HostCosMakeInteger(cos_, 0, 1));
    EXPECT_TRUE(HostCosTestDictKeyAtom(dict, atom("A")));
    EXPECT_TRUE(HostCosTestDictKey(dict, "A"));
    HostCosRemoveDictKey(dict, atom("A"));
    HostCosRemoveDictKey(dict, atom("A")); // a missing key is harmless
    EXPECT_FALSE(HostCosTestDictKey(dict, "A"));
}

TEST_F(CosContainers, PuttingReplacesAnExistingValue) {
    HostCosPutDictValue(root_, atom("V"), HostCosMakeInteger(cos_, 0, 1));
    // The second put under V replaces the integer, so the value now reads as the boolean 1.
    HostCosPutDictValue(root_, atom("V"), HostCosMakeBoolean(cos_, 0, 1));
    EXPECT_EQ(HostCosReadBoolean(HostCosGetDictValue(root_, atom("V"))), 1);
}

TEST_F(CosContainers, DirectValuesAreInlineAndIndirectOnesAreSharedObjectsInTheSavedFile) {
    // A second argument of 1 makes an object indirect and 0 makes it direct, as the saved file
    // below shows.
    const HostCosObj ticket = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj shared = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj direct = HostCosMakeArray(cos_, 0, 0);
    HostCosPutDictValue(root_, atom("JT1"), ticket);
    HostCosPutDictValue(ticket, atom("Direct"), direct);
    HostCosPutDictValue(ticket, atom("First"), shared);
    // The same indirect dict put under two keys is saved as one object referenced twice.
    HostCosPutDictValue(ticket, atom("Second"), shared);
    // Filled after it was put: the container holds that same object.
    HostCosInsertArrayItem(direct, 0, HostCosMakeInteger(cos_, 0, 5));
    HostCosPutArrayItem(direct, 1, HostCosMakeName(cos_, 0, "Six"));
    HostCosPutDictValue(shared, atom("Mark"), HostCosMakeBoolean(cos_, 0, 1));
    EXPECT_EQ(HostCosGetArrayLength(HostCosGetDictValue(ticket, atom("Direct"))), 2);

    QPDFObjectHandle saved = savedRoot().getKey("/JT1");
    EXPECT_TRUE(saved.isIndirect());
    EXPECT_FALSE(saved.getKey("/Direct").isIndirect());
    EXPECT_EQ(saved.getKey("/Direct").unparse(), "[ 5 /Six ]");
    EXPECT_TRUE(saved.getKey("/First").isIndirect());
    EXPECT_EQ(saved.getKey("/First").getObjGen(), saved.getKey("/Second").getObjGen());
    EXPECT_TRUE(saved.getKey("/First").getKey("/Mark").getBoolValue());
}

TEST_F(CosContainers, ArrayItemsArePutInsertedAndReadByIndex) {
    const HostCosObj array = HostCosMakeArray(cos_, 0, 0);
    const HostCosObj one = HostCosMakeInteger(cos_, 0, 1);
    const HostCosObj two = HostCosMakeInteger(cos_, 0, 2);
    HostCosPutArrayItem(array, 2, two); // the gap fills with nulls
    EXPECT_EQ(HostCosGetArrayLength(array), 3);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetArrayItem(array, 0)), HostCosNull);
    // Inserting at 0 shifts the items up: two moves from index 2 to 3, and the length becomes 4.
    HostCosInsertArrayItem(array, 0, one);
    EXPECT_EQ(HostCosGetArrayItem(array, 0), one);
    EXPECT_EQ(HostCosGetArrayItem(array, 3), two);
    // Putting at an existing index replaces in place, so the length stays 4.
    HostCosPutArrayItem(array, 1, two);
    EXPECT_EQ(HostCosGetArrayItem(array, 1), two);
    EXPECT_EQ(HostCosGetArrayLength(array), 4);

    // Reads outside 0..3 give the null object. Inserting at 6 (past length 4) or putting at -1
    // raises IndexOutOfRange, and reading an item of a dict raises WrongObjectType.
    EXPECT_EQ(HostCosGetArrayItem(array, -1), HostCosMakeNull());
    EXPECT_EQ(HostCosGetArrayItem(array, 4), HostCosMakeNull());
    EXPECT_EQ(raisedCode([&] { HostCosInsertArrayItem(array, 6, one); }), host::IndexOutOfRange);
    EXPECT_EQ(raisedCode([&] { HostCosPutArrayItem(array, -1, one); }), host::IndexOutOfRange);
    EXPECT_EQ(raisedCode([&] { HostCosGetArrayItem(root_, 0); }), host::WrongObjectType);
}

TEST_F(CosContainers, IndirectItemsAreResolvedToTheirObjects) {
    const HostCosObj target = HostCosMakeDict(cos_, 1, 0);
    const HostCosObj array = HostCosMakeArray(cos_, 0, 0);
    HostCosInsertArrayItem(array, 0, target);
    HostCosPutDictValue(root_, atom("T"), target);
    // An indirect item reads back as the very handle that was stored, with its own type.
    EXPECT_EQ(HostCosGetArrayItem(array, 0), target);
    EXPECT_EQ(HostCosGetDictValue(root_, atom("T")), target);
    EXPECT_EQ(HostCosGetTypeCode(HostCosGetArrayItem(array, 0)), HostCosDict);
}

struct Visit {
    std::vector<std::string> keys;
    std::vector<HostCosObj> values;
    // stopAfter caps how many entries visitEntry accepts; 100 is more than any dict here holds.
    size_t stopAfter = 100;
};

HostBool visitEntry(HostCosObj key, HostCosObj value, void* data) {
    auto* visit = static_cast<Visit*>(data);
    visit->keys.push_back(HostCoreAtomToString(HostCosReadNameAtom(key)));
    visit->values.push_back(value);
    // This answers false once the number of keys reaches stopAfter. With 2, the second entry is
    // still recorded and then enumeration stops.
    return visit->keys.size() < visit->stopAfter;
}

TEST_F(CosContainers, EntriesAreEnumeratedInByteOrderUntilTheProcedureAnswersFalse) {
    const HostCosObj dict = HostCosMakeDict(cos_, 0, 0);
    const char* keys[] = {"b", "B", "a", "\xD6\xD0", "Z1"};
    for (const char* key : keys)
        HostCosPutDictValue(dict, atom(key), HostCosMakeName(cos_, 0, key));
    // The key holding null is left out of enumeration, as it counts as absent.
    HostCosPutDictValue(dict, atom("null"), HostCosMakeNull());

    Visit all;
    HostCosEnumerateEntries(dict, HostProcOf(&visitEntry), &all);
    // Keys come in unsigned byte order: uppercase before lowercase, and the key made of high bytes
    // comes last.
    const std::vector<std::string> expected = {"B", "Z1", "a", "b", "\xD6\xD0"};
    EXPECT_EQ(all.keys, expected);
    for (size_t i = 0; i < all.values.size(); ++i)
        EXPECT_EQ(HostCosReadNameAtom(all.values[i]), atom(expected[i].c_str()));

    // Enumerating again neither changes the answers nor grows the handle table.
    const size_t size = doc_->cos().size();
    Visit two;
    two.stopAfter = 2;
    HostCosEnumerateEntries(dict, HostProcOf(&visitEntry), &two);
    EXPECT_EQ(two.keys, (std::vector<std::string>{"B", "Z1"}));
    EXPECT_EQ(doc_->cos().size(), size);
}

} // namespace
