#include "pdmodel/SpotColorSpaces.h"

#include <set>
#include <vector>

namespace host {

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
                // A page or the page tree is never a resource; a link back to one would walk
                // the document.
                if (key != "/Parent" &&
                    (value.isArray() || value.isDictionary() || value.isStream()))
                    pending.push_back(value);
        }
    }
    return false;
}

} // namespace host
