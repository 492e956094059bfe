// AcroView operations on document views and undo.
#include "core/Callbacks.h"
#include "core/Errors.h"
#include "core/FaultInjection.h"
#include "core/PluginCall.h"
#include "document/Documents.h"
#include "view/AcroViewOperations.h"
#include "view/Alerts.h"
#include "view/DocViews.h"

namespace host::acroview {

HostDocView GetActiveDocView() {
    faults().enter("HostAcroViewGetActiveDocView");
    // Having no active view gives null, not an error.
    DocView* view = docViews().active();
    return view == nullptr ? nullptr : view->handle();
}

void EnumDocViews(HostCallback proc, void* clientData) {
    faults().enter("HostAcroViewEnumDocViews");
    if (proc == nullptr)
        raise(BadParameter);
    // The loop runs over a copy of the view list, so a procedure that opens or closes views does
    // not change what is enumerated; any false answer ends it early.
    for (DocView* view : std::vector<DocView*>(docViews().views())) {
        // A destroyed procedure answers as false: the enumeration stops.
        if (!callPluginProc<HostDocViewEnumProc>(proc, "document view enumeration procedure",
                                                 HostBool{0}, view->handle(), clientData))
            return;
    }
}

HostDocument DocViewGetDocument(HostDocView view) {
    faults().enter("HostAcroViewDocViewGetDocument");
    return docViews().get(view).document().handle();
}

HostPageView DocViewGetPageView(HostDocView view) {
    faults().enter("HostAcroViewDocViewGetPageView");
    return docViews().get(view).pageView().handle();
}

HostDocView DocViewFromDocument(HostDocument document) {
    faults().enter("HostAcroViewDocViewFromDocument");
    DocView* view = docViews().fromDocument(documents().get(document));
    // Null when the document has no view.
    return view == nullptr ? nullptr : view->handle();
}

// Closes a document view: flag 0 asks the operator first when the document is modified.
uint16_t DocEntry47(HostDocView handle, uint16_t flag) {
    faults().enter("HostAcroViewDocEntry47");
    // A null handle returns 0 without raising, unlike the other operations here, which pass the
    // handle to docViews().get.
    if (handle == nullptr)
        return 0;
    DocView& view = docViews().get(handle);
    // Any nonzero flag closes without asking. A refusal leaves the view open and returns 0.
    if (flag == 0 && view.document().modified() &&
        !alerts().confirm("The document has been modified. Close it without saving?"))
        return 0;
    docViews().close(view);
    return 1;
}

HostUndo UndoNew(HostDocView view, const HostUndoHandlerRec* handler, void* data) {
    faults().enter("HostAcroViewUndoNew");
    // The entry is pushed onto the view's undo list through pushUndo, and UndoGetData later
    // returns the data given here.
    return docViews().undoHandle(docViews().pushUndo(docViews().get(view), handler, data));
}

void* UndoGetData(HostUndo undo) {
    faults().enter("HostAcroViewUndoGetData");
    return docViews().undoEntry(undo).data;
}

void DocClearUndos(HostDocView view) {
    faults().enter("HostAcroViewDocClearUndos");
    docViews().clearUndos(docViews().get(view));
}

} // namespace host::acroview
