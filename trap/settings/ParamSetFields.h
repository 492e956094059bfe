// The fields of a parameter-set file in the order they are written, as one list that both
// the reader and the writer walk: visit(section, key, field) per field. Flags are int16_t,
// integers int32_t or uint8_t, the rest float.
#pragma once

#include "TrapParamSet.h"

template <class Visit> void VisitParamSetFields(TrapParamSet& set, Visit&& visit) {
    TrapRules& r = set.rules;
    visit("TrapRules", "nStepLimit", r.nStepLimit);
    visit("TrapRules", "fComDensityLimit", r.fComDensityLimit);
    visit("TrapRules", "nBlackColorLimit", r.nBlackColorLimit);
    visit("TrapRules", "fBlackDensityLimit", r.fBlackDensityLimit);
    visit("TrapRules", "nSlidingTrapLimit", r.nSlidingTrapLimit);
    visit("TrapRules", "nColorScaling", r.nColorScaling);
    visit("TrapRules", "nITPlacementType", r.nITPlacementType);
    visit("TrapRules", "nImageQuality", r.nImageQuality);
    visit("TrapRules", "bTrapImageToObject", r.bTrapImageToObject);
    visit("TrapRules", "bTrapImageToImage", r.bTrapImageToImage);
    visit("TrapRules", "bTrap1BitImage", r.bTrap1BitImage);
    visit("TrapRules", "bFineBitmapTrapping", r.bFineBitmapTrapping);
    visit("TrapRules", "bImageInternTrapping", r.bImageInternTrapping);
    Geometry& g = set.geometry;
    visit("Geometry", "fNormalTrapWidth", g.fNormalTrapWidth);
    visit("Geometry", "fBlackTrapWidth", g.fBlackTrapWidth);
    visit("Geometry", "nTrapWidthUnit", g.nTrapWidthUnit);
    visit("Geometry", "nTrapJointStyle", g.nTrapJointStyle);
    visit("Geometry", "nTrapEndStyle", g.nTrapEndStyle);
    SmallObjProct& s = set.smallObjects;
    visit("SmallObjProct", "fSTSizeLimit", s.fSTSizeLimit);
    visit("SmallObjProct", "fSTWidthScaling", s.fSTWidthScaling);
    visit("SmallObjProct", "fTLSizeLimit", s.fTLSizeLimit);
    visit("SmallObjProct", "fTLWidthScaling", s.fTLWidthScaling);
    visit("SmallObjProct", "fBOTextUpto", s.fBOTextUpto);
    visit("SmallObjProct", "fBOLinesUptoWidth", s.fBOLinesUptoWidth);
}
