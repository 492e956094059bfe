#include "pdmodel/SpotColorSpaces.h"

#include <set>
#include <vector>

namespace host {
namespace {

// Entries drawing never takes a colour space from: fonts (the glyphs of Type 3 fonts are not
// read for inks), graphics states, marked-content properties, metadata; and the page tree,
// which a link back to would walk the whole document.
bool leadsNowhere(const std::string& key) {
    return key == "/Font" || key == "/ExtGState" || key == "/Properties" || key == "/Metadata" ||
           key == "/Parent";
}

} // namespace

bool reachesSpotColorSpace(QPDFObjectHandle object) {
    std::set<QPDFObjGen> visited;
    std::vector<QPDFObjectHandle> pending{object};
    while (!pending.empty()) {
        QPDFObjectHandle next = pending.back();
        pending.pop_back();
        if (next.isIndirect() && !visited.insert(next.getObjGen()).second)
            continue;
        if (next.isStream())
            next = next.getDict();
        if (next.isArray()) {
            const int count = next.getArrayNItems();
            if (count > 0 && (next.getArrayItem(0).isNameAndEquals("/Separation") ||
                              next.getArrayItem(0).isNameAndEquals("/DeviceN")))
                return true;
            for (int i = 0; i < count; ++i) {
                QPDFObjectHandle item = next.getArrayItem(i);
                if (item.isArray() || item.isDictionary() || item.isStream())
                    pending.push_back(item);
            }
        } else if (next.isDictionary()) {
            for (auto& [key, value] : next.ditems())
                if (!leadsNowhere(key) &&
                    (value.isArray() || value.isDictionary() || value.isStream()))
                    pending.push_back(value);
        }
    }
    return false;
}

} // namespace host
