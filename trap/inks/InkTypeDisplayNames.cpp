/*
 * Maps each type to a string by its offset from IDS_INK_TYPE_NORMAL, so the string ids must follow
 * the type numbers in order. The reverse lookup compares the text against each loaded name.
 */
#include "InkTypeDisplayNames.h"

#include "InkAndPreferencesIds.h"
#include "TrapNameTables.h"
#include "TrapStrings.h"

CString InkTypeDisplayName(int32_t type) {
    if (type < InkTransparent || type > InkOpaqueIgnore)
        type = InkNormal;
    return LoadTrapString(IDS_INK_TYPE_NORMAL + static_cast<UINT>(type));
}

uint8_t InkTypeFromDisplayName(const CString& text) {
    // Normal is not searched for, because any unmatched text already falls through to InkNormal.
    for (uint8_t type = InkTransparent; type <= InkOpaqueIgnore; ++type)
        if (text == InkTypeDisplayName(type))
            return type;
    return InkNormal;
}
