// What the dialog manager keeps per dialog beyond its window-data slots.
#pragma once

#include "WindowTable.h"

namespace win32 {

class ModalLoop;

struct DialogData : ControlData {
    int templateId = 0;
    int defaultId = 0; // set by DM_SETDEFID; 0: the BS_DEFPUSHBUTTON control's id
    ModalLoop* loop = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

DialogData* dialogDataOf(HWND dialog);

} // namespace win32
