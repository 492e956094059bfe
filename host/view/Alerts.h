// The host's alerts: every alert shown is recorded with its kind and text, byte for byte.
#pragma once

#include <string>
#include <vector>

namespace host {

struct AlertRecord {
    enum Kind { Note, Confirm, HostError } kind;
    std::string text;
};

class Alerts {
public:
    // The host's own alert for a raise that no plug-in frame caught.
    void hostAlert(const std::string& text) { log_.push_back({AlertRecord::HostError, text}); }
    void note(const std::string& text) { log_.push_back({AlertRecord::Note, text}); }

    const std::vector<AlertRecord>& log() const { return log_; }
    void reset() { log_.clear(); }

private:
    std::vector<AlertRecord> log_;
};

Alerts& alerts();

} // namespace host
