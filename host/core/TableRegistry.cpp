/*
 * Builds the registry of host function tables, each with a snapshot of its bytes and a default
 * version, and answers lookups by atom name and version. Configuration changes only an entry's
 * offered version or unknown flag. replaceEntry overwrites a slot in the live table and records
 * the pointer it held, so replacedEntry can hand that pointer back, and reset writes every
 * snapshot back.
 */
#include "core/TableRegistry.h"

#include "core/Atoms.h"
#include "core/Errors.h"
#include "core/TableInstances.h"

#include <algorithm>
#include <cstring>

namespace host {

TableRegistry& tables() {
    static TableRegistry registry;
    return registry;
}

namespace {
// Copies the table's raw bytes as they are at construction, before any replacement, for reset to
// write back.
template <class T> std::vector<unsigned char> bytesOf(T& table) {
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &table, sizeof(T));
    return bytes;
}
} // namespace

TableRegistry::TableRegistry() {
    // Each entry starts offered at its default version, with the version known.
    auto add = [this](const char* name, auto& table, uint32_t version) {
        entries_.push_back({name, &table, sizeof(table), bytesOf(table), version, version, false});
    };
    // Default versions are the ones the plug-ins request; "AcroSupport" is offered at 0x80000.
    add("AcroSupport", acroSupportTable(), 0x80000);
    add("Core", coreTable(), 0x50000);
    add("Cos", cosTable(), 0x60000);
    add("PDModel", pdModelTable(), 0x60000);
    add("PDFEditWrite", pdfEditWriteTable(), 0x60000);
    add("PDFEditRead", pdfEditReadTable(), 0x60000);
    add("PDSysFont", pdSysFontTable(), 0x40000);
    add("PagePDEContent", pagePDEContentTable(), 0x60000);
    add("AcroView", acroViewTable(), 0x60000);
    add("PDSWrite", pdsWriteTable(), 0x60000);
    add("PDSRead", pdsReadTable(), 0x60000);
    add("Win", winTable(), 0x50000);
    add("ASExtra", asExtraTable(), 0x60000);
}

TableRegistry::Entry& TableRegistry::entry(const std::string& name) {
    for (Entry& e : entries_)
        if (e.name == name)
            return e;
    // An unknown name from configuration is a misuse, thrown as a C++ exception rather than a host
    // raise.
    throw std::invalid_argument("no host table named \"" + name + "\"");
}

const TableRegistry::Entry* TableRegistry::entryFor(HostTable table) const {
    for (const Entry& e : entries_)
        if (e.table == table)
            return &e;
    return nullptr;
}

void TableRegistry::offer(const std::string& name, uint32_t version) {
    entry(name).offered = version;
}

void TableRegistry::remove(const std::string& name) {
    entry(name).offered.reset();
}

void TableRegistry::setVersionUnknown(const std::string& name, bool unknown) {
    entry(name).versionUnknown = unknown;
}

void TableRegistry::reset() {
    for (Entry& e : entries_) {
        // Writing back the snapshot undoes every replaceEntry at once, so the replacement records
        // are cleared after the loop.
        std::memcpy(e.table, e.original.data(), e.bytes);
        e.offered = e.defaultVersion;
        e.versionUnknown = false;
    }
    replacements_.clear();
}

HostTable TableRegistry::get(HostAtom name, uint32_t version) const {
    const std::string text = atoms().toString(name);
    for (const Entry& e : entries_)
        if (e.name == text && e.offered && version <= *e.offered)
            return e.table;
    return nullptr;
}

uint32_t TableRegistry::versionOf(HostTable table) const {
    const Entry* e = entryFor(table);
    if (e == nullptr)
        raise(BadParameter);
    if (e->versionUnknown || !e->offered)
        return kUnknownTableVersion;
    return *e->offered;
}

HostTable TableRegistry::byName(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name)
            return e.table;
    return nullptr;
}

void TableRegistry::replaceEntry(HostTable table, uint32_t selector, HostCallback replacement) {
    const Entry* e = entryFor(table);
    // The selector counts pointer-sized slots: a 40-byte table with 8-byte pointers has selectors
    // 0 to 4.
    if (e == nullptr || replacement == nullptr || selector >= e->bytes / sizeof(HostCallback))
        raise(BadParameter);
    auto* slots = static_cast<HostCallback*>(table);
    replacements_.push_back({table, selector, replacement, slots[selector]});
    slots[selector] = replacement;
}

HostCallback TableRegistry::replacedEntry(HostTable table, uint32_t selector,
                                          HostCallback replacement) const {
    // Searching from the newest record finds the latest replacement by that procedure, so in a
    // chain of replacements of one slot each procedure gets back its own predecessor.
    auto found = std::find_if(replacements_.rbegin(), replacements_.rend(), [&](const auto& r) {
        return r.table == table && r.selector == selector && r.replacement == replacement;
    });
    if (found == replacements_.rend())
        raise(BadParameter);
    return found->previous;
}

} // namespace host
