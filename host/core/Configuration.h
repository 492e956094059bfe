// The host's configuration values (HostCoreGetConfiguration), settable per run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace host {

class Configuration {
public:
    Configuration() { reset(); }
    void set(const std::string& key, uint32_t value) { values_[key] = value; }
    // Unknown keys answer 0.
    uint32_t get(const std::string& key) const;
    // "CanEdit" is 1 by default: the host allows editing.
    void reset();

private:
    std::map<std::string, uint32_t> values_;
};

Configuration& configuration();

} // namespace host
