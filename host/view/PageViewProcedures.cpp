#include "view/PageViewProcedures.h"

#include "core/Errors.h"
#include "view/DrawingLog.h"

#include <algorithm>

namespace host {

PageViewProcedures& pageViewProcedures() {
    static PageViewProcedures instance;
    return instance;
}

void PageViewProcedures::reset() {
    drawing.clear();
    adjustCursor.clear();
    clicks.clear();
    keyDown.clear();
}

void RegistrationList::add(HostCallback proc, void* clientData) {
    if (proc == nullptr)
        raise(BadParameter);
    list_.push_back({proc, clientData});
}

void RegistrationList::remove(HostCallback proc, void* clientData) {
    auto found = std::find_if(list_.begin(), list_.end(), [&](const Registration& r) {
        return r.proc == proc && r.clientData == clientData;
    });
    if (found != list_.end())
        list_.erase(found);
}

void RegistrationList::removeAll(HostCallback proc) {
    std::erase_if(list_, [&](const Registration& r) { return r.proc == proc; });
}

const char* drawingKindName(DrawingEntry::Kind kind) {
    switch (kind) {
    case DrawingEntry::PassBegin:
        return "pass";
    case DrawingEntry::PageContent:
        return "page";
    case DrawingEntry::PassEnd:
        return "end pass";
    case DrawingEntry::SetColor:
        return "color";
    case DrawingEntry::RectOutline:
        return "outline";
    case DrawingEntry::RectHandles:
        return "handles";
    case DrawingEntry::DragOutline:
        return "drag outline";
    case DrawingEntry::CosForm:
        return "form";
    case DrawingEntry::Cursor:
        return "cursor";
    case DrawingEntry::Invalidate:
        return "invalidate";
    case DrawingEntry::GoToPage:
        return "go to page";
    case DrawingEntry::ScrollToRect:
        return "scroll to";
    }
    return "?";
}

} // namespace host
