/*
 * Holds one process-wide table of named settings in which reading a key that was never set answers
 * 0.
 */
#include "core/Configuration.h"

namespace host {

Configuration& configuration() {
    static Configuration config;
    return config;
}

uint32_t Configuration::get(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void Configuration::reset() {
    values_.clear();
    values_["CanEdit"] = 1;
}

} // namespace host
