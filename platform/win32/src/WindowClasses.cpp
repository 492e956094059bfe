/*
 * Keeps every window class in one map whose key comparison ignores case, seeded with the system
 * classes and their control procedures. Application classes come from RegisterClassA and leave
 * through UnregisterClassA. registerSystemClass adds or replaces entries marked system, and
 * resetWindowClasses drops every entry not marked system.
 */
#include "WindowClasses.h"

#include "ControlProcs.h"
#include "MessageBoxWindow.h"
#include "TextCompare.h"

#include <map>

namespace win32 {
namespace {

using ClassMap = std::map<std::string, WindowClass, LessIgnoringCase>;

void addSystemClasses(ClassMap& classes) {
    classes["#32770"] = {"#32770", messageBoxProc, nullptr, 0, nullptr, true};
    classes["Button"] = {"Button", buttonProc, nullptr, 0, nullptr, true};
    classes["Static"] = {"Static", staticProc, nullptr, 0, nullptr, true};
    classes["Edit"] = {"Edit", editProc, nullptr, 0, nullptr, true};
    classes["ComboBox"] = {"ComboBox", comboBoxProc, nullptr, 0, nullptr, true};
    classes["ListBox"] = {"ListBox", listBoxProc, nullptr, 0, nullptr, true};
    classes["SysListView32"] = {"SysListView32", listViewProc, nullptr, 0, nullptr, true};
    classes["SysHeader32"] = {"SysHeader32", headerProc, nullptr, 0, nullptr, true};
    classes["SysTreeView32"] = {"SysTreeView32", treeViewProc, nullptr, 0, nullptr, true};
    classes["SysTabControl32"] = {"SysTabControl32", tabControlProc, nullptr, 0, nullptr, true};
    classes["msctls_trackbar32"] = {"msctls_trackbar32", trackbarProc, nullptr, 0, nullptr, true};
    classes["msctls_progress32"] = {"msctls_progress32", progressProc, nullptr, 0, nullptr, true};
    classes["tooltips_class32"] = {"tooltips_class32", toolTipProc, nullptr, 0, nullptr, true};
}

// Built with the system classes on first use.
ClassMap& classes() {
    static ClassMap map = [] {
        ClassMap initial;
        addSystemClasses(initial);
        return initial;
    }();
    return map;
}

} // namespace

const WindowClass* findWindowClass(const char* name) {
    if (!name)
        return nullptr;
    auto it = classes().find(name);
    return it == classes().end() ? nullptr : &it->second;
}

// Overwrites any class of that name, including an application one, and marks it system.
void registerSystemClass(const std::string& name, WNDPROC proc, int windowExtraBytes) {
    classes()[name] = {name, proc, nullptr, windowExtraBytes, nullptr, true};
}

// A new map is built with only system entries rather than erasing during the loop.
void resetWindowClasses() {
    ClassMap kept;
    for (auto& [name, windowClass] : classes())
        if (windowClass.system)
            kept[name] = windowClass;
    classes() = std::move(kept);
}

} // namespace win32

using namespace win32;

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WindowClass* existing = findWindowClass(windowClass->lpszClassName);
    // Only an application class blocks a new registration. A system class name gets replaced by an
    // application class with system false.
    if (existing && !existing->system) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Each successful call takes the next atom from 0xC000 upward. The atom is not stored with the
    // class.
    static ATOM nextAtom = 0xC000;
    classes()[windowClass->lpszClassName] = {windowClass->lpszClassName, windowClass->lpfnWndProc,
                                             windowClass->hInstance,     windowClass->cbWndExtra,
                                             windowClass->hCursor,       false};
    return nextAtom++;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    const WindowClass* existing = findWindowClass(className);
    // A null or unknown name, or a system class, fails.
    if (!existing || existing->system) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    classes().erase(className);
    return TRUE;
}
