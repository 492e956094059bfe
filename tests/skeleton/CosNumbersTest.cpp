// Numbers of Cos objects read without a host error: what the host cannot hold in 32 bits, as
// integer or as real, reads as no number, and the host raises nothing on the way.
#include "CosNumbers.h"
#include "DocumentTestSupport.h"

#include "doctables/CosObjects.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

// A nullopt in integer or number means the read must give no value.
struct NumberCase {
    const char* name;
    const char* syntax; // the stored object in PDF syntax
    std::optional<int32_t> integer;
    std::optional<double> number;
};

// Lets gtest print a failing case by its PDF syntax rather than by its bytes.
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.syntax;
}

// Integers are kept only up to 2147483583 in either direction; 2147483647 already reads as none. A
// real keeps -2147483648.0 but not +2147483648.0, and a name or null is never a number.
const NumberCase kCases[] = {
    {"Zero", "0", 0, 0.0},
    {"Integer", "-1234", -1234, -1234.0},
    {"LargestIntegerKept", "2147483583", 2147483583, 2147483583.0},
    {"SmallestIntegerKept", "-2147483583", -2147483583, -2147483583.0},
    {"IntegerAtTheTopOf32Bits", "2147483647", std::nullopt, std::nullopt},
    {"IntegerJustBeyond32Bits", "2147483648", std::nullopt, std::nullopt},
    {"IntegerOf37Bits", "99999999999", std::nullopt, std::nullopt},
    {"NegativeIntegerOf37Bits", "-99999999999", std::nullopt, std::nullopt},
    {"Real", "2.5", std::nullopt, 2.5},
    {"RealAtTheBottomOfTheIntegers", "-2147483648.0", std::nullopt, -2147483648.0},
    {"RealAtTheTopOfTheIntegers", "2147483648.0", std::nullopt, std::nullopt},
    {"HugeReal", "1000000000000000000000000000000.0", std::nullopt, std::nullopt},
    {"RealBeyondAFloat", "-100000000000000000000000000000000000000000.0", std::nullopt,
     std::nullopt},
    {"Name", "/Level", std::nullopt, std::nullopt},
    {"Null", "null", std::nullopt, std::nullopt},
};

class CosNumbersTest : public DocumentTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(CosNumbersTest, ANumberBeyondTheHostsIntegersReadsAsNone) {
    const NumberCase& c = GetParam();
    host::Document& doc = openTextPages(1);
    // The syntax is parsed into an object of the open document and handed out as a host handle.
    const HostCosObj obj = host::cosHandle(doc, QPDFObjectHandle::parse(c.syntax));
    // raisedCode gives 0 only when the read raised nothing in the host.
    EXPECT_EQ(raisedCode([&] { EXPECT_EQ(ReadCosInteger(obj), c.integer); }), 0);
    EXPECT_EQ(raisedCode([&] { EXPECT_EQ(ReadCosNumber(obj), c.number); }), 0);
}

// Each instance is named by its case name.
INSTANTIATE_TEST_SUITE_P(StoredNumbers, CosNumbersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
