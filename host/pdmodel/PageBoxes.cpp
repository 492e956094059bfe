/*
 * Reads page boxes as fixed-point rectangles. MediaBox and CropBox are looked up through the
 * page's Parent chain, while TrimBox, BleedBox and ArtBox are read only from the page itself. A
 * box that is not an array of four numbers counts as absent; a missing MediaBox falls back to 0 0
 * 612 792. Any other name, or any other missing box, answers false.
 */
#include "pdmodel/PageBoxes.h"

#include "core/FixedPoint.h"

#include <algorithm>
#include <array>
#include <set>

namespace host {
namespace {

// Four numbers, or nothing: a malformed box counts as absent.
bool readRect(QPDFObjectHandle box, std::array<double, 4>& out) {
    if (!box.isArray() || box.getArrayNItems() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle item = box.getArrayItem(i);
        if (!item.isNumber())
            return false;
        out[static_cast<size_t>(i)] = item.getNumericValue();
    }
    return true;
}

HostFixedRect normalised(const std::array<double, 4>& r) {
    // The fields get min x, max y, max x and min y, so [100 200 0 0] gives 0, 200, 100, 0.
    return HostFixedRect{
        floatToFixed(std::min(r[0], r[2])),
        floatToFixed(std::max(r[1], r[3])),
        floatToFixed(std::max(r[0], r[2])),
        floatToFixed(std::min(r[1], r[3])),
    };
}

} // namespace

QPDFObjectHandle inheritedPageValue(QPDFObjectHandle node, const std::string& key) {
    std::set<QPDFObjGen> seen;
    while (node.isDictionary()) {
        if (node.hasKey(key))
            return node.getKey(key);
        // Stops at an indirect node already seen, so a cycle in the Parent chain answers null
        // instead of looping.
        if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
            break;
        node = node.getKey("/Parent");
    }
    return QPDFObjectHandle::newNull();
}

bool pageBox(QPDFObjectHandle page, const std::string& box, HostFixedRect& out) {
    const bool inherited = box == "MediaBox" || box == "CropBox";
    if (!inherited && box != "TrimBox" && box != "BleedBox" && box != "ArtBox")
        return false;
    QPDFObjectHandle value =
        inherited ? inheritedPageValue(page, "/" + box) : page.getKey("/" + box);
    std::array<double, 4> rect{};
    if (readRect(value, rect)) {
        out = normalised(rect);
        return true;
    }
    if (box == "MediaBox") {
        out = normalised({0, 0, 612, 792});
        return true;
    }
    return false;
}

} // namespace host
