// Looks through content bytes, given block by block, for a name token: every "/..." up to the
// next white space or delimiter, with its #xx escapes resolved, is compared with the name. Names
// inside strings or comments count too, which only makes a page look once more.
#pragma once

#include <cstddef>
#include <string>

class PreflightNameScan {
public:
    explicit PreflightNameScan(std::string name) : name_(std::move(name)) {}

    void Feed(const char* bytes, size_t count);
    // The end of one content stream: a name ends there.
    void EndOfStream() { EndName(); }
    bool Found() const { return found_; }

private:
    void EndName();

    std::string name_;
    std::string current_; // the name being read, as written
    bool inName_ = false;
    bool found_ = false;
};
