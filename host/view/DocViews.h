// The host's document views: one per open document, each with one page view and the
// document's undo and redo lists. Opening, activating, saving and closing send the host's
// notifications in the order this file fixes.
#pragma once

#include "core/ObjectStore.h"
#include "host/HostRecords.h"
#include "view/PageView.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace host {

class Document;

struct UndoEntry {
    const HostUndoHandlerRec* handler;
    void* data;
};

class DocView {
public:
    explicit DocView(Document& doc);
    // The number the host gave out for it (DocViews::open).
    HostDocView handle() const { return handle_; }
    Document& document() { return doc_; }
    PageView& pageView() { return pageView_; }

    std::vector<UndoEntry*> undoList; // the last entry is the top
    std::vector<UndoEntry*> redoList;

private:
    friend class DocViews;
    HostDocView handle_ = nullptr;
    Document& doc_;
    PageView pageView_;
};

class DocViews {
public:
    // Opens the file into a new view, which becomes the front view. Sends, in order,
    // notification 4 (document opened) and 2 (active document changed) with the view, or
    // 2 before 4 when set so. Throws DocumentError for a file that cannot be opened.
    DocView& open(const std::string& path);
    void setActivateBeforeOpen(bool before) { activateBeforeOpen_ = before; }
    // The host's Open command: a file that cannot be opened is refused in the host's alert,
    // with the reason, and nothing is opened (null).
    DocView* openCommand(const std::string& path);

    // Makes the view the front view; notification 2 with it.
    void activate(DocView& view);

    // The host's close action: through the AcroView table's entry 47, so a replacement of that
    // entry runs for it. Answers whether the view was closed.
    bool requestClose(DocView& view, uint16_t flag);
    // What entry 47 does: notification 8 while everything is valid, then the release slot of
    // every undo and redo entry, then the view and document go; notification 2 with the new
    // front view or null.
    void close(DocView& view);
    // Shutdown: every open view closed without asking.
    void closeAll();

    // Save into the document's own file (32) or another file (56), through Documents.
    void save(DocView& view, const std::string& path);

    DocView* active() const { return active_; }
    const std::vector<DocView*>& views() const { return order_; }
    DocView& get(HostDocView handle) const { return *views_.get(handle); }
    PageView& pageView(HostPageView handle) const;
    DocView* fromDocument(const Document& doc) const;

    // Undo: the document's lists (HostAcroViewUndoNew and the host's Undo and Redo actions).
    UndoEntry* pushUndo(DocView& view, const HostUndoHandlerRec* handler, void* data);
    UndoEntry& undoEntry(HostUndo handle) const { return *undos_.get(handle); }
    HostUndo undoHandle(const UndoEntry* entry) const { return undos_.handleOf<HostUndo>(entry); }
    void clearUndos(DocView& view);
    // The host's Undo and Redo: answer whether an entry was undone or redone.
    bool undo(DocView& view);
    bool redo(DocView& view);
    // The caption the host's Edit menu shows for the top entry, asked of its title slot;
    // empty when the list is empty.
    std::string undoTitle(DocView& view);
    std::string redoTitle(DocView& view);

    // Runs the pass of every view with a pending invalid area (the host's idle point).
    void idle();

    void reset();

private:
    void release(UndoEntry* entry);

    ObjectStore<DocView> views_;
    ObjectStore<UndoEntry> undos_;
    // Page views are members of their views: their handles are numbers of their own.
    HandleNumbers pageViewNumbers_;
    std::unordered_map<HostPageView, DocView*> pageViewOwners_; // open views
    std::vector<DocView*> order_;
    DocView* active_ = nullptr;
    bool activateBeforeOpen_ = false;
};

DocViews& docViews();

} // namespace host
