// Tooltips: tools by (window, id) with their tip texts. Mouse messages relayed to an active
// tooltip make the tool under them the current one; nothing is shown (chosen here).
#include "ControlProcs.h"
#include "ControlSupport.h"

#include "win32/WinToolTip.h"

#include <algorithm>

namespace win32 {
namespace {

// With TTF_IDISHWND in flags, id holds the tool's own window handle, and rect plays no part in
// finding the tool under the mouse.
struct Tool {
    UINT flags = 0;
    HWND window = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    std::string text;
    LPARAM data = 0;
};

struct ToolTipData : ControlData {
    std::vector<Tool> tools;
    bool active = true;
    // Index into tools of the tool found by the last relayed mouse message, or -1. TTM_DELTOOLA
    // keeps it pointing at the same tool.
    int current = -1;
};

ToolTipData& tipData(HWND control) {
    return dataOf<ToolTipData>(control);
}

// A tool is identified by (hwnd, uId) alone, so flags and rect don't matter here. A null info
// finds nothing.
int findTool(HWND control, const TOOLINFOA* info) {
    if (!info)
        return -1;
    const auto& tools = tipData(control).tools;
    for (size_t i = 0; i < tools.size(); ++i)
        if (tools[i].window == info->hwnd && tools[i].id == info->uId)
            return static_cast<int>(i);
    return -1;
}

// textSize bounds the copy into lpszText, and every caller here passes 80. The other fields are
// always written.
void fillInfo(const Tool& tool, TOOLINFOA* info, size_t textSize) {
    info->uFlags = tool.flags;
    info->hwnd = tool.window;
    info->uId = tool.id;
    info->rect = tool.rect;
    info->lParam = tool.data;
    // Text is copied only into a caller's buffer; a null lpszText leaves the text out.
    if (info->lpszText)
        copyTextOut(tool.text, textSize, reinterpret_cast<LPARAM>(info->lpszText));
}

bool isMouseMessage(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONUP || message == WM_LBUTTONDBLCLK;
}

// The tool a relayed mouse message is over: a window tool by its handle, else a rectangle of
// the message's window holding the point.
void relay(HWND control, const MSG* msg) {
    ToolTipData& data = tipData(control);
    if (!msg || !isMouseMessage(msg->message))
        return;
    const POINT point = pointOf(msg->lParam);
    // Cleared before any test, so an inactive tooltip, or a message over no tool, leaves no
    // current tool.
    data.current = -1;
    if (!data.active)
        return;
    // Tools are tried in the order they were added, and the first match wins where tools overlap.
    for (size_t i = 0; i < data.tools.size(); ++i) {
        const Tool& tool = data.tools[i];
        // The point from lParam is in the client coordinates of msg->hwnd, which is why a
        // rectangle tool must belong to that window.
        bool over = (tool.flags & TTF_IDISHWND)
                        ? reinterpret_cast<HWND>(tool.id) == msg->hwnd
                        : tool.window == msg->hwnd && PtInRect(&tool.rect, point);
        if (over) {
            data.current = static_cast<int>(i);
            return;
        }
    }
}

} // namespace

LRESULT toolTipProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
    switch (message) {
    case TTM_ACTIVATE:
        tipData(control).active = wParam != 0;
        // Deactivating also drops the current tool. Reactivating restores none until the next
        // relayed message.
        if (!wParam)
            tipData(control).current = -1;
        return 0;
    case TTM_ADDTOOLA: {
        if (!info)
            return FALSE;
        Tool tool{
            info->uFlags, info->hwnd, info->uId, info->rect, info->lpszText ? info->lpszText : "",
            info->lParam};
        // Adding a (hwnd, uId) pair that is already present overwrites that tool at its index, so
        // the count and the current index don't change.
        int existing = findTool(control, info);
        if (existing >= 0)
            tipData(control).tools[size_t(existing)] = tool;
        else
            tipData(control).tools.push_back(tool);
        return TRUE;
    }
    case TTM_DELTOOLA: {
        int at = findTool(control, info);
        ToolTipData& data = tipData(control);
        if (at >= 0) {
            data.tools.erase(data.tools.begin() + at);
            // Keeps current on the same tool. With tools 0..3 and current 3, deleting tool 1 makes
            // current 2; deleting the current tool sets it to -1.
            data.current = data.current == at ? -1 : data.current - (data.current > at ? 1 : 0);
        }
        return 0;
    }
    case TTM_UPDATETIPTEXTA: {
        int at = findTool(control, info);
        // An unknown tool is ignored, and a null lpszText sets empty text.
        if (at >= 0)
            tipData(control).tools[size_t(at)].text = info->lpszText ? info->lpszText : "";
        return 0;
    }
    case TTM_GETTEXTA: {
        int at = findTool(control, info);
        // An unknown tool copies empty text into the buffer. A zero wParam is taken as a buffer of
        // 80 characters.
        if (info && info->lpszText)
            copyTextOut(at >= 0 ? tipData(control).tools[size_t(at)].text : std::string(),
                        wParam ? wParam : 80, reinterpret_cast<LPARAM>(info->lpszText));
        return 0;
    }
    case TTM_GETTOOLINFOA: {
        int at = findTool(control, info);
        if (at < 0)
            return FALSE;
        fillInfo(tipData(control).tools[size_t(at)], info, 80);
        return TRUE;
    }
    case TTM_GETCURRENTTOOLA: {
        const ToolTipData& data = tipData(control);
        if (data.current < 0)
            return FALSE;
        // Returns TRUE whenever a tool is current, even when info is null and so nothing is
        // filled.
        if (info)
            fillInfo(data.tools[size_t(data.current)], info, 80);
        return TRUE;
    }
    case TTM_GETTOOLCOUNT:
        // Counts the tools whether the tooltip is active or not.
        return static_cast<LRESULT>(tipData(control).tools.size());
    case TTM_RELAYEVENT:
        relay(control, reinterpret_cast<const MSG*>(lParam));
        return 0;
    default:
        return DefWindowProcA(control, message, wParam, lParam);
    }
}

} // namespace win32
