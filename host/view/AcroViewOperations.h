// The implementations of the AcroView operations, grouped by file; AcroViewTable.cpp puts
// them into the table.
#pragma once

#include "host/Host.h"

namespace host::acroview {

// Menus (AcroViewMenus.cpp).
HostMenubar GetMenubar();
// Takes the handle GetMenubar returned; a null name raises BadParameter, and an unknown name
// returns null.
HostMenu MenubarAcquireMenu(HostMenubar menubar, const char* name);
int32_t MenubarGetMenuIndex(HostMenubar menubar, HostMenu menu);
// The menubar is checked as in MenubarAcquireMenu, and index goes to addToBar as given.
void MenubarAddMenu(HostMenubar menubar, HostMenu menu, int32_t index);
HostMenu MenuNew(const char* title, const char* name, uint32_t extensionId);
// Returns the number of title bytes written, which is shorter than the title when it is cut to
// fit.
uint32_t MenuGetTitle(HostMenu menu, char* buffer, uint32_t size);
void MenuRelease(HostMenu menu);
// shortcut, modifiers, icon and flag go to newItem as given.
HostMenuItem MenuItemNew(const char* title, const char* name, HostMenu submenu, uint16_t flag,
                         char shortcut, uint32_t modifiers, HBITMAP icon, uint32_t extensionId);
void MenuAddItem(HostMenu menu, HostMenuItem item, int32_t index);
void MenuItemRelease(HostMenuItem item);
void MenuItemRemove(HostMenuItem item);
// Each of these three stores a procedure and client-data pair on the item, replacing the one
// before.
void MenuItemSetExecuteProc(HostMenuItem item, HostCallback proc, void* clientData);
void MenuItemSetComputeEnabledProc(HostMenuItem item, HostCallback proc, void* clientData);
void MenuItemSetComputeMarkedProc(HostMenuItem item, HostCallback proc, void* clientData);

// Toolbars (AcroViewToolbars.cpp).
HostToolBar GetToolBar();
HostToolBar GetToolBarByName(const char* name);
HostToolBar ToolBarNew(const char* name, const char* title);
void ToolBarRegisterPosition(const char* name, uint16_t flag, const HostToolbarPosition* position);
HostToolButton ToolBarGetButtonByName(HostToolBar toolBar, HostAtom name);
void ToolBarAddButton(HostToolBar toolBar, HostToolButton button, uint16_t before,
                      HostToolButton anchor);
int32_t ToolBarGetButtonCount(HostToolBar toolBar);
void ToolBarUpdateButtonStates(HostToolBar toolBar);
HostToolButton ToolButtonNew(HostAtom name, HBITMAP bitmap, uint16_t flag, uint16_t separator);
void ToolButtonSetExecuteProc(HostToolButton button, HostCallback proc, void* clientData);
void ToolButtonSetComputeEnabledProc(HostToolButton button, HostCallback proc, void* clientData);
void ToolButtonSetComputeMarkedProc(HostToolButton button, HostCallback proc, void* clientData);
void ToolButtonSetHelpText(HostToolButton button, const char* text);
void ToolButtonRemove(HostToolButton button);
void ToolButtonDestroy(HostToolButton button);

// Notifications (AcroViewNotifications.cpp).
void RegisterNotification(uint32_t number, uint32_t extensionId, HostCallback proc,
                          void* clientData);
// Takes the four values given to RegisterNotification.
void UnregisterNotification(uint32_t number, uint32_t extensionId, HostCallback proc,
                            void* clientData);

// The application (AcroViewApp.cpp).
HostMenu MenuNewWithText(HostText title, const char* name, uint32_t extensionId);
// As MenuItemNew, with the title taken from a text object's bytes.
HostMenuItem MenuItemNewWithText(HostText title, const char* name, HostMenu submenu, uint16_t flag,
                                 char shortcut, uint32_t modifiers, HBITMAP icon,
                                 uint32_t extensionId);
// These four pass the record straight to the tools registry or read from it.
void RegisterTool(HostToolRec* tool);
void SetActiveTool(HostToolRec* tool, uint16_t persistent);
HostToolRec* GetActiveTool();
HostToolRec* GetFallbackTool();
// Servers are looked up again by their type atom.
void RegisterSelectionServer(HostSelectionServerRec* server);
HostSelectionServerRec* GetSelectionServer(HostAtom type);
// Both raise BadParameter on a null text; AlertConfirm returns 1 when confirmed, otherwise 0.
void AlertNote(const char* text);
uint16_t AlertConfirm(const char* text);
// The flag is not read.
void BeginModal(uint16_t flag);
void EndModal();
int32_t GetLanguageScript();
// All three pointers are required; returns 1, filling fileSys and path, only when a folder is
// chosen.
uint16_t ChooseFolderDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path);
// fileSys may be null; the trailing pointer is not read.
uint16_t OpenFileDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath** list,
                        uint16_t* count, void* reserved);
// fileSys may be null; the trailing pointer is not read.
uint16_t SaveFileDialog(HostFileDialogParams* params, HostFileSys* fileSys, HostPath* path,
                        void* reserved);
HostCursor GetStandardCursor(int32_t id);
void SetCursor(HostCursor cursor);

// Document views and undo (AcroViewDocViews.cpp).
HostDocView GetActiveDocView();
// proc is called with each view's handle and clientData until it answers false; a null proc raises
// BadParameter.
void EnumDocViews(HostCallback proc, void* clientData);
HostDocument DocViewGetDocument(HostDocView view);
HostPageView DocViewGetPageView(HostDocView view);
HostDocView DocViewFromDocument(HostDocument document);
// Returns 1 when the view was closed, and 0 for a null view or a declined confirmation.
uint16_t DocEntry47(HostDocView view, uint16_t flag);
HostUndo UndoNew(HostDocView view, const HostUndoHandlerRec* handler, void* data);
// Returns the data pointer given to UndoNew for this entry.
void* UndoGetData(HostUndo undo);
void DocClearUndos(HostDocView view);

// Page views, drawing and page-view procedures (AcroViewPageViews.cpp).
HostDocView PageViewGetDocView(HostPageView view);
HostPage PageViewGetPage(HostPageView view);
int32_t PageViewGetPageNum(HostPageView view);
int32_t PageViewSetPageNum(HostPageView view, int32_t page);
int32_t PageViewGetFirstVisiblePage(HostPageView view);
int32_t PageViewGetLastVisiblePage(HostPageView view);
HostFixed PageViewGetZoom(HostPageView view);
void PageViewGetAperture(HostPageView view, HostDevRect* out);
void PageViewDevicePointToPage(HostPageView view, int32_t x, int32_t y, HostFixedPoint* out);
void PageViewDeviceRectToPage(HostPageView view, const HostDevRect* rect, HostFixedRect* out);
void PageViewRectToDevice(HostPageView view, const HostFixedRect* rect, HostDevRect* out);
void PageViewGoToPage(HostPageView view, int32_t page);
void PageViewScrollToRect(HostPageView view, const HostDevRect* rect, uint16_t flag1,
                          uint16_t flag2, int32_t margin);
void PageViewInvalidateRect(HostPageView view, const HostDevRect* rect);
void PageViewDrawNow(HostPageView view);
void PageViewSetColor(HostPageView view, const HostColorValue* color);
void PageViewDrawRectOutline(HostPageView view, const HostDevRect* rect, int32_t lineWidth,
                             const HostFixed* dash, int32_t dashCount);
void PageViewDrawRectHandles(HostPageView view, const HostDevRect* rect, uint16_t midEdgeHandles,
                             uint16_t thinHandles, const HostFixed* dash, int32_t dashCount);
void PageViewDrawDragOutline(HostPageView view, const HostDevRect* rect);
void PageViewDrawCosObj(HostPageView view, HostCosObj form, const HostDevRect* rect);
int16_t DevRectHitHandle(const HostDevRect* rect, uint16_t midEdgeHandles, int32_t x, int32_t y);
void RegisterPageViewDrawing(HostCallback proc, void* clientData);
void UnregisterPageViewDrawing(HostCallback proc);
void UnregisterPageViewDrawingData(HostCallback proc, void* clientData);
void RegisterPageViewAdjustCursor(HostCallback proc, void* clientData);
void UnregisterPageViewAdjustCursor(HostCallback proc, void* clientData);
void RegisterPageViewClicks(HostCallback proc, void* clientData);
void UnregisterPageViewClicks(HostCallback proc, void* clientData);
void RegisterPageViewKeyDown(HostCallback proc, void* clientData);
void UnregisterPageViewKeyDown(HostCallback proc, void* clientData);

// The operator's mouse on page views (AcroViewInput.cpp).
void PageViewGetMousePosition(HostPageView view, int32_t* x, int32_t* y);
// On a hit returns 1 and, when out is not null, the 1-based position of the annotation in the
// current page's /Annots, cast to a handle.
HostBool PageViewAnnotAtPoint(HostPageView view, int32_t x, int32_t y, HostAnnot* out);
void PageViewDragOutNewRect(HostPageView view, int32_t x, int32_t y, HostDevRect* out);
// handle 1 to 4 moves the top-left, top-right, bottom-right or bottom-left corner, and any other
// value moves the whole rectangle; the reserved pointer is not read.
void PageViewDragRect(HostPageView view, int32_t x, int32_t y, const HostDevRect* start,
                      HostDevRect* result, int16_t handle, void* reserved);
// params->size must be at least HostDragRectParamsSize, or BadParameter is raised.
void PageViewDragRectWithParams(const HostDragRectParams* params);
// Both read the shared input state, not any one view.
HostBool IsMouseButtonDown();
uint32_t GetModifierKeys();
// flag1 and flag2 are not read; the chosen item is decided by the operator's recorded answer, not
// by the pointer.
void PageViewDoPopupMenu(HostPageView view, HostMenu popup, int32_t x, int32_t y, uint16_t flag1,
                         uint16_t flag2);

} // namespace host::acroview
