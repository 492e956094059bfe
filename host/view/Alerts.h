// The host's alerts: every alert shown is recorded with its kind, its text byte for byte and
// the answer it got. Notes and confirmations are answered from the operator answers.
#pragma once

#include <string>
#include <vector>

namespace host {

struct AlertRecord {
    enum Kind { Note, Confirm, HostError } kind;
    std::string text;
    bool answer = true; // OK or Yes
};

class Alerts {
public:
    // The host's own alert for a raise that no plug-in frame caught; it needs no answer.
    void hostAlert(const std::string& text) { log_.push_back({AlertRecord::HostError, text}); }
    // A modal note with an OK button.
    void note(const std::string& text);
    // A modal yes/no question; true for yes.
    bool confirm(const std::string& text);

    // The host's modal bracket (BeginModal/EndModal), counted.
    void beginModal() { ++modalDepth_; }
    void endModal();
    int modalDepth() const { return modalDepth_; }

    const std::vector<AlertRecord>& log() const { return log_; }
    void reset();

private:
    std::vector<AlertRecord> log_;
    int modalDepth_ = 0;
};

Alerts& alerts();

} // namespace host
