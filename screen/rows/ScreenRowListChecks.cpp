// The check of every screen row before "Ok" and "Apply" take the rows.
#include "EnglishMessageBox.h"
#include "ScreenCatalogue.h"
#include "ScreenRowList.h"
#include "ScreenStrings.h"
#include "ScreenValueRules.h"

#include <cstdio>

namespace {

struct RowCheck {
    int family;
    int column;
    UINT message;
};

// In the order they are made; families without an entry are not checked.
constexpr RowCheck kRowChecks[] = {
    {ScreenFamilyAM, CellAngle, IDS_ROW_BAD_ANGLE},
    {ScreenFamilyAM, CellFrequency, IDS_ROW_BAD_FREQUENCY},
    {ScreenFamilyAM, CellLevel, IDS_ROW_BAD_LEVEL},
    {ScreenFamilyAM75, CellLevel, IDS_ROW_BAD_LEVEL},
    {ScreenFamilyFM1, CellDotSize, IDS_ROW_BAD_DOT_SIZE},
    {ScreenFamilyFM2, CellLevel, IDS_ROW_BAD_LEVEL},
    {ScreenFamilyFAM, CellLevel, IDS_ROW_BAD_LEVEL},
    {ScreenFamilyFAM, CellHighlightsDotSize, IDS_ROW_BAD_HIGHLIGHTS},
    {ScreenFamilyFAM, CellShadowsDotSize, IDS_ROW_BAD_SHADOWS},
};

// An empty cell passes the character test; points are not counted here.
constexpr int kAnyPoints = 1 << 30;

} // namespace

bool ScreenRowList::ValidateRows() {
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        const int family = ScreenFamilyOfDotType(list_.GetItemText(row, CellDotType));
        for (const RowCheck& check : kRowChecks) {
            if (check.family != family)
                continue;
            const ScreenValueRule& rule = *FindValueRule(check.column);
            const std::string text = static_cast<const char*>(list_.GetItemText(row, check.column));
            if (HasValueCharacters(rule, text, kAnyPoints) && IsValueInRange(rule, text))
                continue;
            char message[100];
            std::snprintf(message, sizeof message,
                          static_cast<const char*>(LoadScreenString(check.message)), row + 1);
            ShowEnglishMessageBox(&dialog_, message, nullptr, MB_OK);
            return false;
        }
    }
    return true;
}
