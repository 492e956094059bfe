// Where the objects controls and the information rows are: in the results dialog, or in the
// browser window while it is shown. The results dialog writes to whichever shows them.
#pragma once

#include "PreflightResourceIds.h"

struct PreflightPaneControls {
    int counterLabel; // "Objects:" or "Pages:"
    int index;        // the object index edit
    int counter;      // "/ N"
    int first, previous, next, last, go;
    int infoRows; // rows of caption and value
    int captionFirst, valueFirst, rowStep;

    int CaptionId(int row) const { return captionFirst + rowStep * row; }
    int ValueId(int row) const { return valueFirst + rowStep * row; }
};

inline constexpr PreflightPaneControls MainPaneControls = {
    IDC_COUNTER_LABEL,   IDC_OBJECT_INDEX,  IDC_OBJECT_COUNTER, IDC_FIRST_BUTTON,
    IDC_PREVIOUS_BUTTON, IDC_NEXT_BUTTON,   IDC_LAST_BUTTON,    IDC_GOTO_BUTTON,
    PF_INFO_ROWS,        IDC_INFO_CAPTION0, IDC_INFO_VALUE0,    1};

inline constexpr PreflightPaneControls BrowserPaneControls = {
    IDC_BROWSER_COUNTER_LABEL, IDC_BROWSER_OBJECT_INDEX,    IDC_BROWSER_OBJECT_COUNTER,
    IDC_BROWSER_FIRST_BUTTON,  IDC_BROWSER_PREVIOUS_BUTTON, IDC_BROWSER_NEXT_BUTTON,
    IDC_BROWSER_LAST_BUTTON,   IDC_BROWSER_GOTO_BUTTON,     PF_BROWSER_INFO_ROWS,
    IDC_BROWSER_INFO_CAPTION0, IDC_BROWSER_INFO_VALUE0,     2};
