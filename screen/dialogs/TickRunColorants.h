// The spot colorants of the ticked objects followed through a run of tick changes that is
// answered once at its end. Answering each change in turn drops the row of a colorant when its
// last ticked object goes, and adds a fresh row, before the default row, when a first ticked
// object brings it (again); a row of a colorant the colour mode names stays throughout. The run
// gives the two colorant lists whose answers, one after the other, end with the same rows.
#pragma once

#include "ObjectColorants.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

class TickRunColorants {
public:
    // `ticked`: the colorants of each ticked object as the run starts, with the rows following
    // them; `stays`: a row of the colorant stays when no ticked object uses it.
    TickRunColorants(const std::vector<ColorantList>& ticked,
                     std::function<bool(const std::string&)> stays);

    // An object of these colorants ticked or unticked.
    void Change(const ColorantList& colorants, bool ticked);

    // The colorants some ticked object used at every change of the run: answered first, they
    // drop the rows of the colorants that went during the run.
    ColorantList Kept() const;
    // The colorants of the objects ticked at the end, in the order in which answering each
    // change in turn added their rows: answered second, they add the rows that came back or are
    // new, fresh and in that order.
    ColorantList Used() const;

private:
    struct Colorant {
        int count = 0;        // ticked objects that use it
        bool kept = false;    // used by a ticked object since the run started
        bool stays = false;   // its row stays when no ticked object uses it
        bool hadRow = false;  // a row was there as the run started, or was added since
        int64_t added = -1;   // the change whose answer added its row last; -1 none
        size_t place = 0;     // its place among the colorants of that change's object
        size_t firstSeen = 0; // its place among all colorants met, for a stable order
    };
    Colorant& Find(const std::string& name);

    std::function<bool(const std::string&)> m_stays;
    std::unordered_map<std::string, Colorant> m_colorants;
    std::vector<std::string> m_names; // as first met
    int64_t m_change = 0;
};
