/*
 * Keeps one record per colorant name: how many ticked objects use it, whether it stayed in use
 * since the run began, and which change last re-added its row and at what place. Find creates a
 * record on first sight, asking the stays callback once and appending the name to m_names, so Kept
 * and Used list names in first-met order.
 */
#include "TickRunColorants.h"

#include <algorithm>

TickRunColorants::TickRunColorants(const std::vector<ColorantList>& ticked,
                                   std::function<bool(const std::string&)> stays)
    : m_stays(std::move(stays)) {
    for (const ColorantList& colorants : ticked)
        for (const std::string& name : colorants) {
            // A colorant shared by two objects ticked at the start gets count 2.
            Colorant& colorant = Find(name);
            ++colorant.count;
            colorant.kept = colorant.hadRow = true;
        }
}

TickRunColorants::Colorant& TickRunColorants::Find(const std::string& name) {
    auto [found, added] = m_colorants.try_emplace(name);
    if (added) {
        found->second.stays = m_stays(name);
        found->second.firstSeen = m_names.size();
        m_names.push_back(name);
    }
    return found->second;
}

void TickRunColorants::Change(const ColorantList& colorants, bool ticked) {
    ++m_change;
    for (size_t place = 0; place < colorants.size(); ++place) {
        Colorant& colorant = Find(colorants[place]);
        if (!ticked) {
            // A count already 0 is left alone; once it reaches 0, kept stays false even if a later
            // tick restores it.
            if (colorant.count > 0 && --colorant.count == 0)
                colorant.kept = false;
            continue;
        }
        // A first ticked object brings the row back, unless the row stayed: a staying row is
        // added once, by the first object that brings its colorant.
        if (colorant.count == 0 && !(colorant.stays && colorant.hadRow)) {
            colorant.added = m_change;
            colorant.place = place;
            colorant.hadRow = true;
        }
        ++colorant.count;
    }
}

ColorantList TickRunColorants::Kept() const {
    ColorantList kept;
    for (const std::string& name : m_names)
        if (m_colorants.at(name).kept)
            kept.push_back(name);
    return kept;
}

ColorantList TickRunColorants::Used() const {
    std::vector<const std::string*> used;
    for (const std::string& name : m_names)
        if (m_colorants.at(name).count > 0)
            used.push_back(&name);
    // Colorants never re-added keep added -1 and come first in first-met order; the rest follow by
    // change, and by place within it.
    std::stable_sort(used.begin(), used.end(), [this](const std::string* a, const std::string* b) {
        const Colorant& x = m_colorants.at(*a);
        const Colorant& y = m_colorants.at(*b);
        return std::make_pair(x.added, x.place) < std::make_pair(y.added, y.place);
    });
    ColorantList names;
    for (const std::string* name : used)
        names.push_back(*name);
    return names;
}
