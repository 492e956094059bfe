// Tarnwick's replacement of the host's document-view entry 47 (closing a view): the modeless
// zone dialogs are hidden while the host runs its own entry, which may ask the operator.
#pragma once

#include "host/Host.h"

typedef uint16_t (*HostDocEntry47Proc)(HostDocView view, uint16_t flag);

// The callback in place of entry 47, made once for the life of the process.
extern HostCallback g_cbHideDialogsAroundHostEntry;

// Replaces entry 47 unless this plug-in's replacement is in place already.
void ReplaceHostDocEntry47();

// With flag 0 the dialogs are hidden around the host's entry and shown again when the view
// stays open (answer 0). A raise inside the host's entry counts as a view that stayed open:
// the dialogs come back and the answer is 0. A null view answers 1 without the host's entry.
uint16_t HideDialogsAroundHostEntry(HostDocView view, uint16_t flag);
