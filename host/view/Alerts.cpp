#include "view/Alerts.h"

#include "core/Errors.h"
#include "core/PluginCall.h"
#include "view/OperatorAnswers.h"

namespace host {
namespace {

// A raise that ends a plug-in procedure shows the host's alert: entered wherever the alerts are
// part of the program.
const bool uncaughtRaiseAlertEntered = [] {
    setUncaughtRaiseAlert([](const std::string& text) { alerts().hostAlert(text); });
    return true;
}();

} // namespace

Alerts& alerts() {
    static Alerts instance;
    return instance;
}

void Alerts::note(const std::string& text) {
    log_.push_back({AlertRecord::Note, text, true});
    operatorAnswers().take(OperatorAnswer::Note, "\"" + text + "\"");
}

bool Alerts::confirm(const std::string& text) {
    log_.push_back({AlertRecord::Confirm, text, false});
    const bool yes = operatorAnswers().take(OperatorAnswer::Confirm, "\"" + text + "\"").accept;
    log_.back().answer = yes;
    return yes;
}

void Alerts::endModal() {
    if (modalDepth_ == 0)
        throw EmulatorError("HostAcroViewEndModal without HostAcroViewBeginModal");
    --modalDepth_;
}

void Alerts::reset() {
    log_.clear();
    modalDepth_ = 0;
}

} // namespace host
