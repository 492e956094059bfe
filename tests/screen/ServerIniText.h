// "screen.ini" as the screening server writes it, and where it lives in the fake installation.
#pragma once

#include <string>

constexpr const char* kServerProgram = "C:\\Pelmora\\bin\\Brisquelle.exe";
constexpr const char* kServerIni = "C:\\Pelmora\\bin\\screen.ini";

// "screen.ini" as the server writes it, with two dot types and curves of every kind.
inline std::string ServerIniText(int status) {
    return "[Connection]\nStatus=" + std::to_string(status) +
           "\n[DotTypeList]\nDotTypeCount=2\n"
           "[DotType0]\nScreeningFamily=Round\nID=1\n"
           "[DotType1]\nScreeningFamily=OstakFM (Second-Order)\nID=29\n"
           "[CALIBRATION_CURVE]\nCount=2\nName0=A\nName1=B\n"
           "[calibration**A]\nDirectInput=False\nColorMode=CMYK\nSeparationCount=2\n"
           "Separation0=Cyan\nCurve0=0 0.5 1 100\nSeparation1=Black\nCurve1=0 100\n"
           "[calibration**B]\nColorMode=Gray\nSeparationCount=1\nSeparation0=Gray\nCurve0=1 2\n"
           "[TONE_CURVE]\nCount=1\nName0=Soft\n"
           "[tone**Soft]\nDirectInput=true\nColorMode=CMYK\nSeparationCount=1\n"
           "Separation0=Cyan\nCurve0=3 4\n"
           "[PRESS_CURVE]\nCount=1\nName0=Offset\n"
           "[press**Offset]\nColorMode=CMYK\nSeparationCount=1\nSeparation0=Black\nCurve0=5\n";
}
