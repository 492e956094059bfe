// The keys of a zone's parameter dictionary in the job ticket, in the order they are put, as
// one list that both the writer and the reader walk. The visitor has one member per kind:
//   percent(key, int32_t&)  an integer percentage stored as a real fraction (25 -> 0.25)
//   real(key, float&)
//   name(key, uint8_t&, TicketEnumNames)  an enumeration stored as its name
//   preset(key, CString&)  the set's name stored as a name
//   flag(key, int16_t&)    a boolean
#pragma once

#include "TrapNameTables.h"
#include "TrapParamSet.h"

struct TicketEnumNames {
    const char* (*toName)(uint32_t value);
    uint8_t (*fromName)(const char* name);
};

template <class Set, class Visitor> void VisitTicketParamFields(Set& set, Visitor&& v) {
    auto& r = set.rules;
    auto& g = set.geometry;
    auto& s = set.smallObjects;
    v.percent("BCL", r.nBlackColorLimit);
    v.real("BDL", r.fBlackDensityLimit);
    v.real("BW", g.fBlackTrapWidth);
    v.real("HLVN_CommonDensityLimit", r.fComDensityLimit);
    v.name("HLVN_ImageTrapQuality", r.nImageQuality,
           TicketEnumNames{ImageQualityName, ImageQualityFromName});
    v.preset("HLVN_Preset", set.strName);
    v.name("HLVN_TrapEndStyle", g.nTrapEndStyle,
           TicketEnumNames{TrapEndStyleName, TrapEndStyleFromName});
    v.name("HLVN_TrapJointStyle", g.nTrapJointStyle,
           TicketEnumNames{TrapJointStyleName, TrapJointStyleFromName});
    v.name("HLVN_TrapWidthUnit", g.nTrapWidthUnit,
           TicketEnumNames{TrapWidthUnitName, TrapWidthUnitFromName});
    v.real("HLVN_SmallTextSizeLimit", s.fSTSizeLimit);
    v.real("HLVN_SmallTextWidthScaling", s.fSTWidthScaling);
    v.real("HLVN_ThinLineSizeLimit", s.fTLSizeLimit);
    v.real("HLVN_ThinLineWidthScaling", s.fTLWidthScaling);
    v.real("HLVN_BlackOverprintTextUpto", s.fBOTextUpto);
    v.real("HLVN_BlackOverprintLineWidthUpto", s.fBOLinesUptoWidth);
    v.flag("ITI", r.bTrapImageToImage);
    v.flag("IT", r.bTrap1BitImage);
    v.flag("ITO", r.bTrapImageToObject);
    v.flag("FBT", r.bFineBitmapTrapping);
    v.flag("IIT", r.bImageInternTrapping);
    v.name("ITP", r.nITPlacementType, TicketEnumNames{PlacementName, PlacementFromName});
    v.percent("STL", r.nSlidingTrapLimit);
    v.percent("SL", r.nStepLimit);
    v.percent("TCS", r.nColorScaling);
    v.real("TW", g.fNormalTrapWidth);
}
