/*
 * Splits shown strings into character codes and maps each code to a CID. fromEncoding either reads
 * an embedded CMap stream or looks up a predefined CMap name in a fixed table of code spaces.
 * readCMapStream tokenises the stream with qpdf's tokenizer, reads a base CMap first, then adds
 * codespacerange entries to ranges_ and cidrange and cidchar entries to mappings_. A caller calls
 * length to find how many bytes the next code takes, code to read those bytes as a number, and cid
 * to look that number up; cid falls back on identity_ and known_ when no mapping holds the code.
 */
#include "pdfedit/CharCodes.h"

#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDFTokenizer.hh>

#include <charconv>
#include <map>

namespace host {
namespace {

// Big-endian: the bytes 0x81 0x40 give 0x8140. Every caller passes at most 4 bytes.
uint32_t bytesValue(const std::string& bytes) {
    uint32_t value = 0;
    for (unsigned char b : bytes)
        value = (value << 8) | b;
    return value;
}

// Parses two hex string literals; the byte count comes from the low bound, so range("<8140>",
// "<FEFE>") gives {2, 0x8140, 0xFEFE}.
CharCodes::Range range(const char* low, const char* high) {
    const std::string l = QPDFObjectHandle::parse(low).getStringValue();
    const std::string h = QPDFObjectHandle::parse(high).getStringValue();
    return {static_cast<uint8_t>(l.size()), bytesValue(l), bytesValue(h)};
}

// The code spaces of the predefined CMaps a PDF may name without embedding them, by name
// without its writing-mode suffix.
const std::map<std::string, std::vector<CharCodes::Range>>& predefined() {
    // Built once, on the first call.
    static const auto table = [] {
        const std::vector<CharCodes::Range> twoByte = {range("<0000>", "<FFFF>")};
        const std::vector<CharCodes::Range> utf16 = {range("<0000>", "<D7FF>"),
                                                     range("<D800DC00>", "<DBFFDFFF>"),
                                                     range("<E000>", "<FFFF>")};
        const std::vector<CharCodes::Range> utf8 = {
            range("<00>", "<7F>"), range("<C280>", "<DFBF>"), range("<E08080>", "<EFBFBF>"),
            range("<F0808080>", "<F7BFBFBF>")};
        const std::vector<CharCodes::Range> gbk = {range("<00>", "<80>"),
                                                   range("<8140>", "<FEFE>")};
        const std::vector<CharCodes::Range> euc = {range("<00>", "<80>"),
                                                   range("<A1A1>", "<FEFE>")};
        const std::vector<CharCodes::Range> sjis = {
            range("<00>", "<80>"), range("<8140>", "<9FFC>"), range("<A0>", "<DF>"),
            range("<E040>", "<FCFC>")};
        std::map<std::string, std::vector<CharCodes::Range>> t;
        // Names with the same code space each get their own copy of one shared list.
        for (const char* name : {"UniGB-UCS2", "UniCNS-UCS2", "UniJIS-UCS2", "UniJIS-UCS2-HW",
                                 "UniKS-UCS2", "Identity"})
            t[name] = twoByte;
        for (const char* name : {"UniGB-UTF16", "UniCNS-UTF16", "UniJIS-UTF16", "UniKS-UTF16"})
            t[name] = utf16;
        for (const char* name : {"UniGB-UTF8", "UniCNS-UTF8", "UniJIS-UTF8", "UniKS-UTF8"})
            t[name] = utf8;
        for (const char* name : {"GBK-EUC", "GBKp-EUC", "B5pc", "HKscs-B5", "ETenms-B5"})
            t[name] = gbk;
        t["GBK2K"] = gbk;
        // GBK2K extends the GBK code space with a four-byte range.
        t["GBK2K"].push_back(range("<81308130>", "<FE39FE39>"));
        t["ETen-B5"] = {range("<00>", "<80>"), range("<A140>", "<FEFE>")};
        t["KSCms-UHC"] = {range("<00>", "<80>"), range("<8141>", "<FEFE>")};
        for (const char* name : {"GB-EUC", "GBpc-EUC", "CNS-EUC", "KSC-EUC", "KSCpc-EUC"})
            t[name] = euc;
        t["EUC"] = {range("<00>", "<80>"), range("<8EA0>", "<8EDF>"), range("<A1A1>", "<FEFE>")};
        for (const char* name :
             {"90ms-RKSJ", "90msp-RKSJ", "90pv-RKSJ", "83pv-RKSJ", "Add-RKSJ", "Ext-RKSJ"})
            t[name] = sjis;
        // withoutWritingMode leaves names of two characters or fewer unchanged, so bare "H" and
        // "V" need their own entries.
        for (const char* name : {"H", "V"})
            t[name] = {range("<2121>", "<7E7E>")};
        return t;
    }();
    return table;
}

// A CID as written; out of range reads as CID 0.
uint32_t cidValue(const std::string& text) {
    // from_chars must consume the whole text, so "12x", a negative number and a value above 2^32-1
    // all give 0.
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string withoutWritingMode(const std::string& name) {
    // "UniJIS-UCS2-H" becomes "UniJIS-UCS2"; "-H" on its own is left unchanged.
    if (name.size() > 2 && (name.ends_with("-H") || name.ends_with("-V")))
        return name.substr(0, name.size() - 2);
    return name;
}

} // namespace

// Each byte is checked against its own bounds, not the code against the whole interval. With
// <8140>..<9FFC>, 0x8200 is numerically inside, but its second byte 0x00 is below 0x40, so the
// result is false.
bool CharCodes::Range::holds(uint32_t code) const {
    for (int i = 0; i < bytes; ++i) {
        const int shift = 8 * (bytes - 1 - i);
        const uint32_t b = (code >> shift) & 0xFF;
        if (b < ((low >> shift) & 0xFF) || b > ((high >> shift) & 0xFF))
            return false;
    }
    return true;
}

CharCodes CharCodes::fromEncoding(QPDFObjectHandle encoding) {
    CharCodes codes;
    // A name loses its leading slash. Anything neither stream nor name becomes "", which is not in
    // the table and so gets the two-byte identity.
    if (encoding.isStream())
        codes.readCMapStream(encoding, 0);
    else
        codes.usePredefined(encoding.isName() ? encoding.getName().substr(1) : "");
    return codes;
}

// Replaces the ranges and both flags rather than adding to them.
void CharCodes::usePredefined(const std::string& name) {
    const std::string base = withoutWritingMode(name);
    auto found = predefined().find(base);
    if (found == predefined().end()) {
        // An unknown name: the two-byte identity most composite fonts use.
        ranges_ = {Range{2, 0, 0xFFFF}};
        identity_ = true;
        known_ = true;
        return;
    }
    ranges_ = found->second;
    identity_ = base == "Identity";
    // known_ follows identity_: a predefined CMap other than Identity has unknown CIDs, and cid
    // answers none for its unmapped codes.
    known_ = identity_;
}

void CharCodes::readCMapStream(QPDFObjectHandle stream, int depth) {
    // A CMap based on another reads that one first; this one's ranges and mappings add to it.
    QPDFObjectHandle base = stream.getDict().getKey("/UseCMap");
    // At most four levels of stream bases are read. Past that, a stream base is treated like no
    // base at all.
    if (base.isStream() && depth < 4)
        readCMapStream(base, depth + 1);
    else if (base.isName())
        usePredefined(base.getName().substr(1));
    else {
        // No base: an unmapped code selects CID 0 rather than itself or none.
        identity_ = false; // unmapped codes select CID 0
        known_ = true;
    }
    std::string data;
    try {
        std::shared_ptr<Buffer> buffer = stream.getStreamData();
        data.assign(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    } catch (const std::exception&) {
        // If the data cannot be read, the CMap keeps what its base set. With no base, ranges_
        // stays empty and length reads one byte per code.
        return;
    }
    auto input = std::make_shared<BufferInputSource>("CMap", data);
    QPDFTokenizer tokenizer;
    std::vector<QPDFTokenizer::Token> operands;
    enum class Section { None, CodeSpace, CidRange, CidChar } section = Section::None;
    // Stops after a million tokens, whatever the stream holds.
    for (int guard = 0; guard < 1000000; ++guard) {
        QPDFTokenizer::Token token = tokenizer.readToken(input, "CMap", true);
        const auto type = token.getType();
        if (type == QPDFTokenizer::tt_eof || type == QPDFTokenizer::tt_bad)
            break;
        // Everything but an operator word collects as an operand until the next operator.
        if (type != QPDFTokenizer::tt_word) {
            operands.push_back(token);
            continue;
        }
        const std::string word = token.getValue();
        auto stringAt = [&](size_t i) { return operands[i].getValue(); };
        // Strings of 1 to 4 bytes, the most a uint32_t code can hold.
        auto isString = [&](size_t i) {
            return operands[i].getType() == QPDFTokenizer::tt_string &&
                   !operands[i].getValue().empty() && operands[i].getValue().size() <= 4;
        };
        auto isInteger = [&](size_t i) {
            return operands[i].getType() == QPDFTokenizer::tt_integer;
        };
        // A usecmap inside the stream applies a predefined base, as /UseCMap does.
        if (word == "usecmap" && !operands.empty() &&
            operands.back().getType() == QPDFTokenizer::tt_name) {
            usePredefined(operands.back().getValue().substr(1));
        } else if (word == "begincodespacerange") {
            section = Section::CodeSpace;
        } else if (word == "begincidrange") {
            section = Section::CidRange;
        } else if (word == "begincidchar") {
            section = Section::CidChar;
        } else if (word == "endcodespacerange" && section == Section::CodeSpace) {
            // Pairs of low and high bounds of equal length, so <00> <80> gives {1, 0x00, 0x80}.
            for (size_t i = 0; i + 1 < operands.size(); i += 2)
                if (isString(i) && isString(i + 1) && stringAt(i).size() == stringAt(i + 1).size())
                    ranges_.push_back({static_cast<uint8_t>(stringAt(i).size()),
                                       bytesValue(stringAt(i)), bytesValue(stringAt(i + 1))});
        } else if (word == "endcidrange" && section == Section::CidRange) {
            // Triples of low, high and first CID. The byte count comes from the low string.
            for (size_t i = 0; i + 2 < operands.size(); i += 3)
                if (isString(i) && isString(i + 1) && isInteger(i + 2))
                    mappings_.push_back({static_cast<uint8_t>(stringAt(i).size()),
                                         bytesValue(stringAt(i)), bytesValue(stringAt(i + 1)),
                                         cidValue(operands[i + 2].getValue())});
        } else if (word == "endcidchar" && section == Section::CidChar) {
            // Pairs of a code and a CID, stored as a run of one code.
            for (size_t i = 0; i + 1 < operands.size(); i += 2)
                if (isString(i) && isInteger(i + 1)) {
                    const uint32_t code = bytesValue(stringAt(i));
                    mappings_.push_back({static_cast<uint8_t>(stringAt(i).size()), code, code,
                                         cidValue(operands[i + 1].getValue())});
                }
        }
        // Clearing on def too keeps dictionary entries such as /CMapName from becoming operands of
        // the next section.
        if (word.starts_with("end") || word.starts_with("begin") || word == "usecmap" ||
            word == "def")
            operands.clear();
        if (word.starts_with("end"))
            section = Section::None;
    }
    // Only the outermost call fills in a default, after every base has been read.
    if (depth == 0 && ranges_.empty())
        ranges_ = {Range{2, 0, 0xFFFF}}; // no code space at all: read two bytes a code
}

// Needs at < bytes.size(). Tries lengths 1 to 4 and takes the first whose value lies in a range of
// that length. In Shift-JIS, the bytes 0x82 0xA0 fail as one byte, and 0x82A0 fits <8140>..<9FFC>,
// so the length is 2.
size_t CharCodes::length(const std::string& bytes, size_t at) const {
    const size_t left = bytes.size() - at;
    if (ranges_.empty())
        return 1;
    for (size_t n = 1; n <= 4 && n <= left; ++n) {
        const uint32_t value = code(bytes, at, n);
        for (const Range& r : ranges_)
            if (r.bytes == n && r.holds(value))
                return n;
    }
    // No range holds it: the shortest range its first byte starts, as a reader recovers.
    size_t shortest = 0;
    // Bytes 0x82 0x20 in Shift-JIS fit no range, but the first byte lies within the first-byte
    // bounds 0x81..0x9F of a two-byte range, so 2 is returned.
    const auto first = static_cast<unsigned char>(bytes[at]);
    for (const Range& r : ranges_) {
        const int shift = 8 * (r.bytes - 1);
        if (first >= ((r.low >> shift) & 0xFF) && first <= ((r.high >> shift) & 0xFF) &&
            (shortest == 0 || r.bytes < shortest))
            shortest = r.bytes;
    }
    return std::min(shortest == 0 ? size_t{1} : shortest, left);
}

// No bounds check: at + length must be within bytes, as length() ensures.
uint32_t CharCodes::code(const std::string& bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<uint32_t> CharCodes::cid(uint32_t code, size_t length) const {
    // The first match wins, and a base CMap's mappings were added before this one's. With cidrange
    // <8140> <817E> 633, code 0x8142 gives CID 635.
    for (const Mapping& m : mappings_)
        if (m.bytes == length && code >= m.low && code <= m.high)
            return m.cid + (code - m.low);
    if (identity_)
        return code;
    if (!known_)
        return std::nullopt;
    // A code of an embedded CMap without a base, with no mapping, selects CID 0.
    return 0;
}

} // namespace host
