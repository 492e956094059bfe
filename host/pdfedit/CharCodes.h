// How shown strings split into character codes, and which CID each code selects: one byte per
// code for simple fonts; for composite fonts, the code space ranges and CID mappings of their
// CMap (an embedded CMap stream, or one of the predefined CMaps by name, whose code spaces are
// known here but whose CID tables are not).
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

class CharCodes {
public:
    // One byte per code, the code its own CID.
    CharCodes() = default;
    // The CMap a Type0 font's "Encoding" names or holds.
    static CharCodes fromEncoding(QPDFObjectHandle encoding);

    // The number of bytes of the code starting at `at` (at least 1, at most what is left).
    size_t length(const std::string& bytes, size_t at) const;
    // The code starting at `at`, of `length` bytes, as a number.
    static uint32_t code(const std::string& bytes, size_t at, size_t length);
    // The CID the code selects; none when the CMap is predefined and not an identity one.
    std::optional<uint32_t> cid(uint32_t code, size_t length) const;

    // One code space range: codes of `bytes` bytes, each byte within its bounds.
    struct Range {
        uint8_t bytes;
        uint32_t low, high;
        bool holds(uint32_t code) const;
    };
    // A run of codes mapped to consecutive CIDs from `cid`.
    struct Mapping {
        uint8_t bytes;
        uint32_t low, high, cid;
    };

private:
    void readCMapStream(QPDFObjectHandle stream, int depth);
    void usePredefined(const std::string& name);

    std::vector<Range> ranges_; // empty: one byte per code
    bool identity_ = true;      // the code is the CID
    bool known_ = true;         // false: a predefined CMap whose CIDs are not known here
    std::vector<Mapping> mappings_;
};

} // namespace host
