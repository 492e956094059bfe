// The look through content bytes for the results marker's tag: names with their escapes
// resolved, whole tokens only, found across the blocks the bytes come in but not across streams.
#include "PreflightNameScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PreflightNameScan, FindsTheTagAsAWholeNameWhateverTheBlocks) {
    const struct {
        std::vector<std::string> streams;
        bool found;
    } cases[] = {
        {{"q /HVPFS << /Errors 1 >> BDC EMC Q"}, true},
        {{"/HV#50FS<<>>BDC EMC"}, true}, // escaped
        {{"/A/HVPFS[1]"}, true},         // delimited by other names and arrays
        {{"0 g /HVPFS"}, true},          // ended by the end of the stream
        {{"/HVPFSX BMC EMC /XHVPFS BMC EMC"}, false},
        {{"BT (Item #1 /HV) Tj ET /HVPF /S"}, false}, // a '#' in text is no name of the tag
        {{"/HV#5", "0FS"}, false},                    // a name ends with its stream
        {{"/HV", "PFS"}, false},
        {{"/F1 9 Tf", "/HVPFS BMC EMC"}, true},
        {{"/HVPFS/Next"}, true},                // ended by the next name
        {{std::string("/HVPFS\0/X", 9)}, true}, // ended by a NUL byte
        {{"//HVPFS"}, true},                    // after an empty name
        {{"/HVPFSHVPFSHVPFSHVPFS"}, false},
    };
    for (const auto& c : cases) {
        for (size_t block : {size_t{1}, size_t{3}, size_t{4096}}) {
            PreflightNameScan scan("HVPFS");
            for (const std::string& stream : c.streams) {
                for (size_t at = 0; at < stream.size(); at += block)
                    scan.Feed(stream.data() + at, std::min(block, stream.size() - at));
                scan.EndOfStream();
            }
            EXPECT_EQ(scan.Found(), c.found) << c.streams[0] << " in blocks of " << block;
        }
    }
}

} // namespace
