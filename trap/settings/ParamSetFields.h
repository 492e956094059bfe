// The fields of a parameter-set file in the order they are written, as one list that both
// the reader and the writer walk: visit(section, key, field, range) per field, the range being
// the values the field may hold. Flags are int16_t, integers int32_t or uint8_t, the rest
// float.
#pragma once

#include "ParamSetRanges.h"
#include "TrapParamSet.h"

template <class Visit> void VisitParamSetFields(TrapParamSet& set, Visit&& visit) {
    TrapRules& r = set.rules;
    visit("TrapRules", "nStepLimit", r.nStepLimit, ParamSetRange::StepLimit);
    visit("TrapRules", "fComDensityLimit", r.fComDensityLimit, ParamSetRange::DensityLimit);
    visit("TrapRules", "nBlackColorLimit", r.nBlackColorLimit, ParamSetRange::BlackColorLimit);
    visit("TrapRules", "fBlackDensityLimit", r.fBlackDensityLimit, ParamSetRange::DensityLimit);
    visit("TrapRules", "nSlidingTrapLimit", r.nSlidingTrapLimit, ParamSetRange::SlidingTrapLimit);
    visit("TrapRules", "nColorScaling", r.nColorScaling, ParamSetRange::ColorScaling);
    visit("TrapRules", "nITPlacementType", r.nITPlacementType, ParamSetRange::Placement);
    visit("TrapRules", "nImageQuality", r.nImageQuality, ParamSetRange::ImageQuality);
    visit("TrapRules", "bTrapImageToObject", r.bTrapImageToObject, ParamSetRange::Flag);
    visit("TrapRules", "bTrapImageToImage", r.bTrapImageToImage, ParamSetRange::Flag);
    visit("TrapRules", "bTrap1BitImage", r.bTrap1BitImage, ParamSetRange::Flag);
    visit("TrapRules", "bFineBitmapTrapping", r.bFineBitmapTrapping, ParamSetRange::Flag);
    visit("TrapRules", "bImageInternTrapping", r.bImageInternTrapping, ParamSetRange::Flag);
    Geometry& g = set.geometry;
    visit("Geometry", "fNormalTrapWidth", g.fNormalTrapWidth, ParamSetRange::NormalTrapWidth);
    visit("Geometry", "fBlackTrapWidth", g.fBlackTrapWidth, ParamSetRange::BlackTrapWidth);
    visit("Geometry", "nTrapWidthUnit", g.nTrapWidthUnit, ParamSetRange::WidthUnit);
    visit("Geometry", "nTrapJointStyle", g.nTrapJointStyle, ParamSetRange::JointStyle);
    visit("Geometry", "nTrapEndStyle", g.nTrapEndStyle, ParamSetRange::EndStyle);
    SmallObjProct& s = set.smallObjects;
    visit("SmallObjProct", "fSTSizeLimit", s.fSTSizeLimit, ParamSetRange::SmallObjects);
    visit("SmallObjProct", "fSTWidthScaling", s.fSTWidthScaling, ParamSetRange::SmallObjects);
    visit("SmallObjProct", "fTLSizeLimit", s.fTLSizeLimit, ParamSetRange::SmallObjects);
    visit("SmallObjProct", "fTLWidthScaling", s.fTLWidthScaling, ParamSetRange::SmallObjects);
    visit("SmallObjProct", "fBOTextUpto", s.fBOTextUpto, ParamSetRange::SmallObjects);
    visit("SmallObjProct", "fBOLinesUptoWidth", s.fBOLinesUptoWidth, ParamSetRange::SmallObjects);
}
