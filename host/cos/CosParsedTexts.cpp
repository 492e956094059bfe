// The parses of texts that the Cos table keeps only while they are recent (see CosStore.h).
#include "cos/CosStore.h"

#include "core/Errors.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace host {

namespace {

// The object and the direct values inside it, each container before its values, a dictionary's
// by key and an array's in order: a text parsed again gives its objects in the same order. Nulls
// are left out, as a dictionary's keys leave them out, and they never get an id.
std::vector<QPDFObjectHandle> directObjects(const QPDFObjectHandle& root) {
    std::vector<QPDFObjectHandle> objects;
    std::vector<QPDFObjectHandle> open{root};
    while (!open.empty()) {
        QPDFObjectHandle object = std::move(open.back());
        open.pop_back();
        if (object.isIndirect() || object.isNull())
            continue;
        if (object.isDictionary()) {
            const std::set<std::string> keys = object.getKeys();
            for (auto key = keys.rbegin(); key != keys.rend(); ++key)
                open.push_back(object.getKey(*key));
        } else if (object.isArray()) {
            for (int i = object.getArrayNItems() - 1; i >= 0; --i)
                open.push_back(object.getArrayItem(i));
        }
        objects.push_back(std::move(object));
    }
    return objects;
}

} // namespace

CosStore::Text& CosStore::textAt(uint32_t index) {
    if (index == 0 || index > texts_.size() || texts_[index - 1].text == nullptr)
        raise(BadParameter);
    return texts_[index - 1];
}

template <class Visit> void CosStore::letGoIds(uint32_t index, Visit visit) {
    const Text& text = texts_[index - 1];
    if (text.firstId == 0)
        return;
    for (uint32_t id = text.firstId; id <= text.lastId; ++id) {
        Entry* entry = entryOf(id);
        if (entry != nullptr && entry->text == index && !entry->freed &&
            !entry->object.isInitialized())
            visit(id, *entry);
    }
}

uint32_t CosStore::addText(const std::string& text) {
    uint32_t index;
    if (freeTexts_.empty()) {
        texts_.emplace_back();
        index = static_cast<uint32_t>(texts_.size());
    } else {
        index = freeTexts_.back();
        freeTexts_.pop_back();
    }
    texts_[index - 1].text = &text;
    return index;
}

QPDFObjectHandle& CosStore::parsedText(uint32_t index) {
    Text& text = textAt(index);
    auto found = parses_.find(index);
    if (found != parses_.end())
        return found->second;
    QPDFObjectHandle root = QPDFObjectHandle::parse(*text.text);
    // The ids given before the parse was let go name its objects again.
    const std::vector<QPDFObjectHandle> objects = directObjects(root);
    letGoIds(index, [&](uint32_t id, Entry& entry) {
        if (entry.place >= objects.size()) {
            markFreed(id); // the text no longer gives it: a stale handle, never a wrong one
            return;
        }
        entry.object = objects[entry.place];
        direct_.assign(directKey(entry.object), id);
    });
    text.firstId = text.lastId = 0;
    QPDFObjectHandle& kept = parses_.emplace(index, std::move(root)).first->second;
    keepRecent(index);
    return kept;
}

bool CosStore::differs(const Text& text, QPDFObjectHandle& root) const {
    const std::string now = root.unparse();
    if (now == *text.text)
        return false;
    try {
        return QPDFObjectHandle::parse(*text.text).unparse() != now;
    } catch (const std::exception&) {
        return true; // it read once: keep what was read rather than guess
    }
}

bool CosStore::textChanged(uint32_t index) {
    const Text& text = textAt(index);
    auto found = parses_.find(index);
    return found != parses_.end() && differs(text, found->second);
}

void CosStore::parsedIds(uint32_t index, std::vector<uint32_t>& ids) {
    textAt(index);
    auto found = parses_.find(index);
    if (found == parses_.end())
        return;
    for (QPDFObjectHandle& object : directObjects(found->second))
        if (uint32_t id = find(object))
            ids.push_back(id);
}

void CosStore::dropText(uint32_t index, const std::string& owner) {
    if (index == 0 || index > texts_.size() || texts_[index - 1].text != &owner)
        return; // a table made again since (the document closed)
    std::vector<uint32_t> ids;
    letGoIds(index, [&](uint32_t id, Entry&) { ids.push_back(id); });
    for (uint32_t id : ids)
        markFreed(id);
    parses_.erase(index);
    texts_[index - 1] = Text{};
    freeTexts_.push_back(index);
}

void CosStore::keepRecent(uint32_t index) {
    Text& text = texts_[index - 1];
    text.serial = ++textSerial_;
    recentTexts_.emplace_back(index, text.serial);
    while (recentTexts_.size() > kTextsKept) {
        const auto [oldest, serial] = recentTexts_.front();
        recentTexts_.pop_front();
        if (texts_[oldest - 1].serial == serial)
            letGo(oldest);
    }
}

// A parse is let go only when its text gives it back as it is, and when nothing but the table
// holds any of its objects: one a caller stored in another object must stay that object.
void CosStore::letGo(uint32_t index) {
    Text& text = texts_[index - 1];
    auto found = parses_.find(index);
    if (text.text == nullptr || found == parses_.end() || differs(text, found->second))
        return;
    std::vector<QPDFObjectHandle> objects = directObjects(found->second);
    if (objects.size() > std::numeric_limits<uint16_t>::max())
        return;
    std::vector<uint32_t> ids(objects.size());
    uint32_t first = std::numeric_limits<uint32_t>::max();
    uint32_t last = 0;
    size_t given = 0;
    for (size_t i = 0; i < objects.size(); ++i) {
        const uint32_t id = find(objects[i]);
        if (id != 0 && entryAt(id).freed)
            return;
        // Its container (or the table's map), the list, the copy counted, and its entry.
        const long holders = 3 + (id != 0 ? 1 : 0);
        if (objects[i].getObj().use_count() > holders)
            return;
        ids[i] = id;
        if (id != 0) {
            first = std::min(first, id);
            last = std::max(last, id);
            ++given;
        }
    }
    // The ids are found again by a look over their range: one far wider than the ids given
    // (a caller read much else between them) keeps its parse instead.
    if (given != 0 && last - first >= 16 * given)
        return;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0)
            continue;
        Entry& entry = entryAt(ids[i]);
        direct_.erase(directKey(objects[i]));
        entry.object = QPDFObjectHandle();
        entry.text = index;
        entry.place = static_cast<uint16_t>(i);
    }
    objects.clear();
    parses_.erase(found);
    text.serial = 0;
    text.firstId = given != 0 ? first : 0;
    text.lastId = given != 0 ? last : 0;
}

} // namespace host
