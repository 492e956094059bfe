// A trap parameter set: the trap rules, trap geometry and small-object protection a zone is
// trapped with, and the name the operator knows it by.
#pragma once

#include <afx.h>

#include <cstdint>

struct TrapRules {
    int32_t nStepLimit = 25;
    float fComDensityLimit = 1.0f;
    int32_t nBlackColorLimit = 95;
    float fBlackDensityLimit = 1.6f;
    int32_t nSlidingTrapLimit = 70;
    int32_t nColorScaling = 100;
    uint8_t nITPlacementType = 1; // TrapPlacement
    uint8_t nImageQuality = 0;    // ImageTrapQuality
    int16_t bTrapImageToObject = 1;
    int16_t bTrapImageToImage = 1;
    int16_t bTrap1BitImage = 0;
    int16_t bFineBitmapTrapping = 0;
    int16_t bImageInternTrapping = 0;
};

struct Geometry {
    float fNormalTrapWidth = 0.25f;
    float fBlackTrapWidth = 0.5f;
    uint8_t nTrapWidthUnit = 0;  // TrapWidthUnit
    uint8_t nTrapJointStyle = 0; // TrapJointStyle
    uint8_t nTrapEndStyle = 0;   // TrapEndStyle
};

struct SmallObjProct {
    float fSTSizeLimit = 6.0f;
    float fSTWidthScaling = 75.0f;
    float fTLSizeLimit = 0.0f;
    float fTLWidthScaling = 100.0f;
    float fBOTextUpto = 12.0f;
    float fBOLinesUptoWidth = 2.0f;
};

struct TrapParamSet {
    // The built-in defaults, named "Initial".
    TrapParamSet();

    // "Initial" for the built-in defaults, the file's name after a load or save, "Custom" once
    // the operator has changed a value.
    CString strName;
    TrapRules rules;
    Geometry geometry;
    SmallObjProct smallObjects;
};

void CopyTrapParamSet(TrapParamSet& target, const TrapParamSet& source);
