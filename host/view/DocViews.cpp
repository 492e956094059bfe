/*
 * Keeps the open document views. Opening creates a view in an object store, gives its page view a
 * number of its own, records it in the open order and sends the notifications. Closing sends its
 * notification, releases the view's undo entries, then takes the view out of every table. Undo and
 * redo move entries between a view's two lists after the handler's can-undo or can-redo procedure
 * agrees, and pushing a new entry releases every redo entry.
 */
#include "view/DocViews.h"

#include "core/Callbacks.h"
#include "core/Notifications.h"
#include "core/PluginCall.h"
#include "core/TableInstances.h"
#include "core/TextObjects.h"
#include "document/Documents.h"
#include "view/Alerts.h"

#include <algorithm>

namespace host {

DocViews& docViews() {
    static DocViews instance;
    return instance;
}

// doc_ is declared before pageView_, so the page view is built from a view whose document is
// already set. refreshLayout runs in the body, after both members exist.
DocView::DocView(Document& doc) : doc_(doc), pageView_(*this) {
    pageView_.refreshLayout();
}

// The handles and the owner-map entry are in place before any notification, so handlers can
// already resolve both the view and its page view.
DocView& DocViews::open(const std::string& path) {
    Document& doc = documents().open(path);
    DocView* view = views_.make(doc);
    view->handle_ = views_.handleOf<HostDocView>(view);
    view->pageView_.handle_ =
        reinterpret_cast<HostPageView>(static_cast<uintptr_t>(pageViewNumbers_.next()));
    pageViewOwners_[view->pageView().handle()] = view;
    order_.push_back(view);
    // Setting activateBeforeOpen_ only swaps the order of the two notifications; both are always
    // sent.
    if (activateBeforeOpen_) {
        activate(*view);
        notifications().send(HostNotifyDocOpened, view->handle());
    } else {
        notifications().send(HostNotifyDocOpened, view->handle());
        activate(*view);
    }
    return *view;
}

// Only DocumentError becomes the host alert; any other exception propagates.
DocView* DocViews::openCommand(const std::string& path) {
    try {
        return &open(path);
    } catch (const DocumentError& refused) {
        alerts().hostAlert(refused.what());
        return nullptr;
    }
}

void DocViews::activate(DocView& view) {
    active_ = &view;
    notifications().send(HostNotifyActiveDocChanged, view.handle());
}

// Goes through the table entry rather than calling close, so a plug-in's replacement runs instead.
// A non-zero answer means closed; the 0 passed to callIntoPlugin is given along with the entry
// call.
bool DocViews::requestClose(DocView& view, uint16_t flag) {
    auto entry = acroViewTable().DocEntry47;
    return callIntoPlugin<uint16_t>("document view close entry", 0,
                                    [&] { return entry(view.handle(), flag); }) != 0;
}

// The closing notification goes out while the view is fully valid. The owner entry is erased
// before the view is destroyed, so its page-view handle then raises ObjectNoLongerExists. The new
// front view is the last one opened among those left, not the one previously active.
void DocViews::close(DocView& view) {
    notifications().send(HostNotifyDocClosing, view.handle());
    clearUndos(view);
    std::erase(order_, &view);
    documents().close(view.document());
    pageViewOwners_.erase(view.pageView().handle());
    views_.destroy(&view);
    active_ = order_.empty() ? nullptr : order_.back();
    notifications().send(HostNotifyActiveDocChanged,
                         active_ == nullptr ? nullptr : active_->handle());
}

// close always removes the view from order_, so this loop ends once every view is closed.
void DocViews::closeAll() {
    while (!order_.empty())
        close(*order_.back());
}

void DocViews::save(DocView& view, const std::string& path) {
    documents().save(view.document(), path);
}

PageView& DocViews::pageView(HostPageView handle) const {
    auto found = pageViewOwners_.find(handle);
    if (found == pageViewOwners_.end())
        raise(pageViewNumbers_.given(reinterpret_cast<uintptr_t>(handle)) ? ObjectNoLongerExists
                                                                          : BadParameter);
    return found->second->pageView();
}

DocView* DocViews::fromDocument(const Document& doc) const {
    for (DocView* view : order_)
        if (&view->document() == &doc)
            return view;
    return nullptr;
}

// The redo list is swapped into a local before releasing, so each release procedure sees the
// view's redo list already empty.
UndoEntry* DocViews::pushUndo(DocView& view, const HostUndoHandlerRec* handler, void* data) {
    if (handler == nullptr)
        raise(BadParameter);
    UndoEntry* entry = undos_.make(UndoEntry{handler, data});
    view.undoList.push_back(entry);
    std::vector<UndoEntry*> dropped;
    dropped.swap(view.redoList);
    for (UndoEntry* old : dropped)
        release(old);
    return entry;
}

void DocViews::release(UndoEntry* entry) {
    runPluginProc<HostUndoReleaseProc>(entry->handler->release, "undo release procedure",
                                       undoHandle(entry));
    undos_.destroy(entry);
}

// Both lists are emptied before any release runs; undo entries are released first, then redo
// entries.
void DocViews::clearUndos(DocView& view) {
    std::vector<UndoEntry*> entries;
    entries.swap(view.undoList);
    entries.insert(entries.end(), view.redoList.begin(), view.redoList.end());
    view.redoList.clear();
    for (UndoEntry* entry : entries)
        release(entry);
}

// If the top entry's can-undo answer is false, nothing moves and the result is false.
bool DocViews::undo(DocView& view) {
    if (view.undoList.empty())
        return false;
    UndoEntry* entry = view.undoList.back();
    const HostUndo handle = undoHandle(entry);
    if (!callPluginProc<HostUndoActionProc>(entry->handler->canUndo, "can-undo procedure",
                                            HostBool{0}, handle))
        return false;
    callPluginProc<HostUndoActionProc>(entry->handler->undo, "undo procedure", HostBool{0}, handle);
    view.undoList.pop_back();
    view.redoList.push_back(entry);
    return true;
}

bool DocViews::redo(DocView& view) {
    if (view.redoList.empty())
        return false;
    UndoEntry* entry = view.redoList.back();
    const HostUndo handle = undoHandle(entry);
    if (!callPluginProc<HostUndoActionProc>(entry->handler->canRedo, "can-redo procedure",
                                            HostBool{0}, handle))
        return false;
    callPluginProc<HostUndoActionProc>(entry->handler->redo, "redo procedure", HostBool{0}, handle);
    view.redoList.pop_back();
    view.undoList.push_back(entry);
    return true;
}

namespace {
// The title is read from a fresh text object that the title procedure fills, and that object is
// destroyed afterwards.
std::string askTitle(UndoEntry* entry, HostCallback slot, const char* what) {
    const HostText text = textObjects().make("");
    runPluginProc<HostUndoTitleProc>(slot, what, docViews().undoHandle(entry), text);
    std::string title = textObjects().bytes(text);
    textObjects().destroy(text);
    return title;
}
} // namespace

std::string DocViews::undoTitle(DocView& view) {
    if (view.undoList.empty())
        return "";
    UndoEntry* entry = view.undoList.back();
    return askTitle(entry, entry->handler->undoTitle, "undo title procedure");
}

std::string DocViews::redoTitle(DocView& view) {
    if (view.redoList.empty())
        return "";
    UndoEntry* entry = view.redoList.back();
    return askTitle(entry, entry->handler->redoTitle, "redo title procedure");
}

// Iterates a copy of order_, so a pass that opens or closes a view does not disturb the loop.
void DocViews::idle() {
    for (DocView* view : std::vector<DocView*>(order_))
        view->pageView().runPendingPass();
}

// Clears every table without sending notifications or running any release procedure.
void DocViews::reset() {
    views_.clear();
    undos_.clear();
    pageViewOwners_.clear();
    // As the stores' handles do, the page views' numbers given before count as never given.
    pageViewNumbers_.renew();
    order_.clear();
    active_ = nullptr;
    activateBeforeOpen_ = false;
}

} // namespace host
