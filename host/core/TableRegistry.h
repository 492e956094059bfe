// The host function tables the host offers, by name, each at a configurable version. A test
// can drop a table, offer it at a lower version, or make its version unknown (0xFFFFFFFF).
#pragma once

#include "host/HostTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

constexpr uint32_t kUnknownTableVersion = 0xFFFFFFFF;

class TableRegistry {
public:
    TableRegistry();

    // Configuration (tests, command line). Names are the host's table names ("Core", "Cos").
    void offer(const std::string& name, uint32_t version);
    void remove(const std::string& name);
    void setVersionUnknown(const std::string& name, bool unknown = true);
    // Back to every table at its default version, with replaced entries restored.
    void reset();

    // HostCoreGetTable: the table when offered at a version >= the request, else null.
    HostTable get(HostAtom name, uint32_t version) const;
    // HostAcroSupportGetTableVersion: the offered version, or 0xFFFFFFFF when unknown.
    uint32_t versionOf(HostTable table) const;
    HostTable byName(const std::string& name) const;

    // HostAcroSupportReplaceEntry / HostAcroSupportGetReplacedEntry.
    void replaceEntry(HostTable table, uint32_t selector, HostCallback replacement);
    HostCallback replacedEntry(HostTable table, uint32_t selector, HostCallback replacement) const;

private:
    struct Entry {
        std::string name;
        HostTable table;
        size_t bytes;
        std::vector<unsigned char> original;
        uint32_t defaultVersion;
        std::optional<uint32_t> offered;
        bool versionUnknown = false;
    };
    struct Replacement {
        HostTable table;
        uint32_t selector;
        HostCallback replacement;
        HostCallback previous;
    };
    Entry& entry(const std::string& name);
    const Entry* entryFor(HostTable table) const;

    std::vector<Entry> entries_;
    std::vector<Replacement> replacements_;
};

TableRegistry& tables();

} // namespace host
