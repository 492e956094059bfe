// A look at a modal dialog while its loop runs: queued like the operator's actions, it waits for
// the dialog to open and then hands its window to the test.
#pragma once

#include <win32/Operator.h>

using win32::op::look;
