// "AcroView": menus, toolbars, tools, notifications, document and page views, drawing,
// page-view procedures, selection servers, undo, alerts, file dialogs, cursors.
#pragma once

#include "host/HostTables.h"

#include <cstddef>

// The index of HostAcroViewMenuAddItem that appends: any index at or past the count does.
constexpr int32_t HostMenuAppend = 9999;

// Selectors are positions in this list. DocEntry47 must stay at position 47: plug-ins replace
// it by number with HostAcroSupportReplaceEntry.
#define HOST_ACROVIEW_OPERATIONS(X)                                                                \
    /* 0: app and menus */                                                                         \
    X(HostMenubar, GetMenubar, (), ())                                                             \
    X(HostMenu, MenubarAcquireMenu, (HostMenubar menubar, const char* name), (menubar, name))      \
    X(int32_t, MenubarGetMenuIndex, (HostMenubar menubar, HostMenu menu), (menubar, menu))         \
    X(void, MenubarAddMenu, (HostMenubar menubar, HostMenu menu, int32_t index),                   \
      (menubar, menu, index))                                                                      \
    X(HostMenu, MenuNewWithText, (HostText title, const char* name, uint32_t extensionId),         \
      (title, name, extensionId))                                                                  \
    X(HostMenu, MenuNew, (const char* title, const char* name, uint32_t extensionId),              \
      (title, name, extensionId))                                                                  \
    X(uint32_t, MenuGetTitle, (HostMenu menu, char* buffer, uint32_t size), (menu, buffer, size))  \
    X(void, MenuRelease, (HostMenu menu), (menu))                                                  \
    X(HostMenuItem, MenuItemNewWithText,                                                           \
      (HostText title, const char* name, HostMenu submenu, uint16_t flag, char shortcut,           \
       uint32_t modifiers, HBITMAP icon, uint32_t extensionId),                                    \
      (title, name, submenu, flag, shortcut, modifiers, icon, extensionId))                        \
    X(HostMenuItem, MenuItemNew,                                                                   \
      (const char* title, const char* name, HostMenu submenu, uint16_t flag, char shortcut,        \
       uint32_t modifiers, HBITMAP icon, uint32_t extensionId),                                    \
      (title, name, submenu, flag, shortcut, modifiers, icon, extensionId))                        \
    X(void, MenuAddItem, (HostMenu menu, HostMenuItem item, int32_t index), (menu, item, index))   \
    X(void, MenuItemRelease, (HostMenuItem item), (item))                                          \
    X(void, MenuItemRemove, (HostMenuItem item), (item))                                           \
    X(void, MenuItemSetExecuteProc, (HostMenuItem item, HostCallback proc, void* clientData),      \
      (item, proc, clientData))                                                                    \
    X(void, MenuItemSetComputeEnabledProc,                                                         \
      (HostMenuItem item, HostCallback proc, void* clientData), (item, proc, clientData))          \
    X(void, MenuItemSetComputeMarkedProc,                                                          \
      (HostMenuItem item, HostCallback proc, void* clientData), (item, proc, clientData))          \
    X(void, PageViewDoPopupMenu,                                                                   \
      (HostPageView view, HostMenu popup, int32_t x, int32_t y, uint16_t flag1, uint16_t flag2),   \
      (view, popup, x, y, flag1, flag2))                                                           \
    /* 17: toolbars and buttons */                                                                 \
    X(HostToolBar, GetToolBar, (), ())                                                             \
    X(HostToolBar, GetToolBarByName, (const char* name), (name))                                   \
    X(HostToolBar, ToolBarNew, (const char* name, const char* title), (name, title))               \
    X(void, ToolBarRegisterPosition,                                                               \
      (const char* name, uint16_t flag, const HostToolbarPosition* position),                      \
      (name, flag, position))                                                                      \
    X(HostToolButton, ToolBarGetButtonByName, (HostToolBar toolBar, HostAtom name),                \
      (toolBar, name))                                                                             \
    X(void, ToolBarAddButton,                                                                      \
      (HostToolBar toolBar, HostToolButton button, uint16_t before, HostToolButton anchor),        \
      (toolBar, button, before, anchor))                                                           \
    X(int32_t, ToolBarGetButtonCount, (HostToolBar toolBar), (toolBar))                            \
    X(void, ToolBarUpdateButtonStates, (HostToolBar toolBar), (toolBar))                           \
    X(HostToolButton, ToolButtonNew,                                                               \
      (HostAtom name, HBITMAP bitmap, uint16_t flag, uint16_t separator),                          \
      (name, bitmap, flag, separator))                                                             \
    X(void, ToolButtonSetExecuteProc,                                                              \
      (HostToolButton button, HostCallback proc, void* clientData), (button, proc, clientData))    \
    X(void, ToolButtonSetComputeEnabledProc,                                                       \
      (HostToolButton button, HostCallback proc, void* clientData), (button, proc, clientData))    \
    X(void, ToolButtonSetComputeMarkedProc,                                                        \
      (HostToolButton button, HostCallback proc, void* clientData), (button, proc, clientData))    \
    X(void, ToolButtonSetHelpText, (HostToolButton button, const char* text), (button, text))      \
    X(void, ToolButtonRemove, (HostToolButton button), (button))                                   \
    X(void, ToolButtonDestroy, (HostToolButton button), (button))                                  \
    /* 32: tools */                                                                                \
    X(void, RegisterTool, (HostToolRec * tool), (tool))                                            \
    X(void, SetActiveTool, (HostToolRec * tool, uint16_t persistent), (tool, persistent))          \
    X(HostToolRec*, GetActiveTool, (), ())                                                         \
    X(HostToolRec*, GetFallbackTool, (), ())                                                       \
    /* 36: notifications */                                                                        \
    X(void, RegisterNotification,                                                                  \
      (uint32_t number, uint32_t extensionId, HostCallback proc, void* clientData),                \
      (number, extensionId, proc, clientData))                                                     \
    X(void, UnregisterNotification,                                                                \
      (uint32_t number, uint32_t extensionId, HostCallback proc, void* clientData),                \
      (number, extensionId, proc, clientData))                                                     \
    /* 38: document views */                                                                       \
    X(HostDocView, GetActiveDocView, (), ())                                                       \
    X(void, EnumDocViews, (HostCallback proc, void* clientData), (proc, clientData))               \
    X(HostDocument, DocViewGetDocument, (HostDocView view), (view))                                \
    X(HostPageView, DocViewGetPageView, (HostDocView view), (view))                                \
    X(HostDocView, DocViewFromDocument, (HostDocument document), (document))                       \
    /* 43: page views */                                                                           \
    X(HostDocView, PageViewGetDocView, (HostPageView view), (view))                                \
    X(HostPage, PageViewGetPage, (HostPageView view), (view))                                      \
    X(int32_t, PageViewGetPageNum, (HostPageView view), (view))                                    \
    X(int32_t, PageViewSetPageNum, (HostPageView view, int32_t page), (view, page))                \
    /* 47: closes a document view; replaced by plug-ins */                                         \
    X(uint16_t, DocEntry47, (HostDocView view, uint16_t flag), (view, flag))                       \
    X(int32_t, PageViewGetFirstVisiblePage, (HostPageView view), (view))                           \
    X(int32_t, PageViewGetLastVisiblePage, (HostPageView view), (view))                            \
    X(HostFixed, PageViewGetZoom, (HostPageView view), (view))                                     \
    X(void, PageViewGetAperture, (HostPageView view, HostDevRect * out), (view, out))              \
    X(void, PageViewDevicePointToPage,                                                             \
      (HostPageView view, int32_t x, int32_t y, HostFixedPoint * out), (view, x, y, out))          \
    X(void, PageViewDeviceRectToPage,                                                              \
      (HostPageView view, const HostDevRect* rect, HostFixedRect* out), (view, rect, out))         \
    X(void, PageViewRectToDevice,                                                                  \
      (HostPageView view, const HostFixedRect* rect, HostDevRect* out), (view, rect, out))         \
    X(void, PageViewGoToPage, (HostPageView view, int32_t page), (view, page))                     \
    X(void, PageViewScrollToRect,                                                                  \
      (HostPageView view, const HostDevRect* rect, uint16_t flag1, uint16_t flag2,                 \
       int32_t margin),                                                                            \
      (view, rect, flag1, flag2, margin))                                                          \
    X(void, PageViewInvalidateRect, (HostPageView view, const HostDevRect* rect), (view, rect))    \
    X(void, PageViewDrawNow, (HostPageView view), (view))                                          \
    X(void, PageViewSetColor, (HostPageView view, const HostColorValue* color), (view, color))     \
    X(void, PageViewDrawRectOutline,                                                               \
      (HostPageView view, const HostDevRect* rect, int32_t lineWidth, const HostFixed* dash,       \
       int32_t dashCount),                                                                         \
      (view, rect, lineWidth, dash, dashCount))                                                    \
    X(void, PageViewDrawRectHandles,                                                               \
      (HostPageView view, const HostDevRect* rect, uint16_t midEdgeHandles, uint16_t thinHandles,  \
       const HostFixed* dash, int32_t dashCount),                                                  \
      (view, rect, midEdgeHandles, thinHandles, dash, dashCount))                                  \
    X(void, PageViewDrawDragOutline, (HostPageView view, const HostDevRect* rect), (view, rect))   \
    X(void, PageViewDrawCosObj, (HostPageView view, HostCosObj form, const HostDevRect* rect),     \
      (view, form, rect))                                                                          \
    X(void, PageViewGetMousePosition, (HostPageView view, int32_t * x, int32_t * y), (view, x, y)) \
    X(HostBool, PageViewAnnotAtPoint, (HostPageView view, int32_t x, int32_t y, HostAnnot * out),  \
      (view, x, y, out))                                                                           \
    X(void, PageViewDragOutNewRect, (HostPageView view, int32_t x, int32_t y, HostDevRect * out),  \
      (view, x, y, out))                                                                           \
    X(void, PageViewDragRect,                                                                      \
      (HostPageView view, int32_t x, int32_t y, const HostDevRect* start, HostDevRect* result,     \
       int16_t handle, void* reserved),                                                            \
      (view, x, y, start, result, handle, reserved))                                               \
    X(void, PageViewDragRectWithParams, (const HostDragRectParams* params), (params))              \
    X(int16_t, DevRectHitHandle,                                                                   \
      (const HostDevRect* rect, uint16_t midEdgeHandles, int32_t x, int32_t y),                    \
      (rect, midEdgeHandles, x, y))                                                                \
    /* page-view procedures */                                                                     \
    X(void, RegisterPageViewDrawing, (HostCallback proc, void* clientData), (proc, clientData))    \
    X(void, UnregisterPageViewDrawing, (HostCallback proc), (proc))                                \
    X(void, UnregisterPageViewDrawingData, (HostCallback proc, void* clientData),                  \
      (proc, clientData))                                                                          \
    X(void, RegisterPageViewAdjustCursor, (HostCallback proc, void* clientData),                   \
      (proc, clientData))                                                                          \
    X(void, UnregisterPageViewAdjustCursor, (HostCallback proc, void* clientData),                 \
      (proc, clientData))                                                                          \
    X(void, RegisterPageViewClicks, (HostCallback proc, void* clientData), (proc, clientData))     \
    X(void, UnregisterPageViewClicks, (HostCallback proc, void* clientData), (proc, clientData))   \
    X(void, RegisterPageViewKeyDown, (HostCallback proc, void* clientData), (proc, clientData))    \
    X(void, UnregisterPageViewKeyDown, (HostCallback proc, void* clientData), (proc, clientData))  \
    /* selection servers */                                                                        \
    X(void, RegisterSelectionServer, (HostSelectionServerRec * server), (server))                  \
    X(HostSelectionServerRec*, GetSelectionServer, (HostAtom type), (type))                        \
    /* undo */                                                                                     \
    X(HostUndo, UndoNew, (HostDocView view, const HostUndoHandlerRec* handler, void* data),        \
      (view, handler, data))                                                                       \
    X(void*, UndoGetData, (HostUndo undo), (undo))                                                 \
    X(void, DocClearUndos, (HostDocView view), (view))                                             \
    /* alerts and file dialogs */                                                                  \
    X(void, AlertNote, (const char* text), (text))                                                 \
    X(uint16_t, AlertConfirm, (const char* text), (text))                                          \
    X(void, BeginModal, (uint16_t flag), (flag))                                                   \
    X(void, EndModal, (), ())                                                                      \
    X(uint16_t, ChooseFolderDialog,                                                                \
      (HostFileDialogParams * params, HostFileSys * fileSys, HostPath * path),                     \
      (params, fileSys, path))                                                                     \
    X(uint16_t, OpenFileDialog,                                                                    \
      (HostFileDialogParams * params, HostFileSys * fileSys, HostPath * *paths, uint16_t * count,  \
       void* reserved),                                                                            \
      (params, fileSys, paths, count, reserved))                                                   \
    X(uint16_t, SaveFileDialog,                                                                    \
      (HostFileDialogParams * params, HostFileSys * fileSys, HostPath * path, void* reserved),     \
      (params, fileSys, path, reserved))                                                           \
    X(int32_t, GetLanguageScript, (), ())                                                          \
    /* cursors and input state */                                                                  \
    X(HostCursor, GetStandardCursor, (int32_t id), (id))                                           \
    X(void, SetCursor, (HostCursor cursor), (cursor))                                              \
    X(HostBool, IsMouseButtonDown, (), ())                                                         \
    X(uint32_t, GetModifierKeys, (), ())

// Member order is list order, so a member's position is its selector. Adding an operation anywhere
// but the end shifts every later selector, including those that plug-ins pass by number to
// HostAcroSupportReplaceEntry.
struct HostAcroViewTable {
    // One member per list entry; the section comments inside the list give the selector each group
    // starts at. For example, GetToolBar is 17 and RegisterTool is 32.
    HOST_ACROVIEW_OPERATIONS(HOST_TABLE_MEMBER)
};
// Catches any entry added, removed or moved above DocEntry47 at compile time. It compares the
// member's offset with 47 pointer widths, so it holds only while each of the 47 earlier members
// takes exactly one pointer's width. Counting the list bears this out: sections 0, 17, 32, 36, 38
// and 43 bring the total to 47 before DocEntry47.
static_assert(offsetof(HostAcroViewTable, DocEntry47) == 47 * sizeof(void*),
              "DocEntry47 must stay at selector 47");

// Fixes the two name forms, AcroView and acroView, for HOST_TABLE_WRAPPER. It is undefined right
// after the expansion below.
#define HOST_ACROVIEW_WRAPPER(...) HOST_TABLE_WRAPPER(AcroView, acroView, __VA_ARGS__)
// Yields one wrapper per operation with the HostAcroView prefix, for example
// HostAcroViewDocEntry47. Its selector is the constant below, which must match the static_assert
// above.
HOST_ACROVIEW_OPERATIONS(HOST_ACROVIEW_WRAPPER)
#undef HOST_ACROVIEW_WRAPPER

// Selector of HostAcroViewDocEntry47 in the AcroView table.
constexpr uint32_t HostAcroViewDocEntry47Selector = 47;
