// A page and its content acquired for one look at the content, and given back in the order the
// host expects: the content first, then the page. Release is safe to call at any point.
#pragma once

#include "host/Host.h"

struct PreflightPageHold {
    HostPage page = nullptr;
    bool contentHeld = false;

    HostContent Acquire(HostDocument doc, int index);
    // The same for a page that may carry the results marker; for any other page only the page
    // is held, and the content is null.
    HostContent AcquireIfMayHoldResults(HostDocument doc, int index);
    void Release();
};

// The host's text for an error code, in the host's alert.
void ShowPreflightHostError(int32_t code);
