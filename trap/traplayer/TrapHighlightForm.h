// The temporary forms the trap highlights are drawn with: the filtered layer content behind a
// prefix that sets the highlight colour and moves the visible area's corner to the origin.
#pragma once

#include "ContentBuffer.h"

#include "host/Host.h"

// The visible area of a page view, in device space and in the current page's space.
struct TrapVisibleArea {
    HostDevRect device{};
    HostFixedRect page{};
};

TrapVisibleArea GetTrapVisibleArea(HostPageView pv);

// Prefixes of the inline layer content and of the layer forms.
constexpr char TrapPagePrefixFormat[] = "%.1f %.1f %.1f RG\n%.1f %.1f %.1f rg\n1 0 0 1 %f %f cm\n";
constexpr char TrapFormPrefixFormat[] = "%.1f %.1f %.1f RG\n%.1f %.1f %.1f rg\n 1 0 0 1 %f %f cm\n";

// Appends the prefix in the highlight colour, for the given visible area.
void AppendTrapHighlightPrefix(ContentBuffer* out, const char* format, const TrapVisibleArea& area);

// Makes a form of the buffer's content with the given "FormType" and "Resources" (the null
// object for none), draws it into the visible area and frees it with the resources.
void DrawTrapHighlightForm(HostPageView pv, HostCosDocument cosDoc, ContentBuffer* content,
                           int32_t formType, HostCosObj resources, const TrapVisibleArea& area);
