#include "mfc/AfxFunctions.h"

#include "mfc/CWinApp.h"

#include "win32/MessageBoxLog.h"
#include "win32/Modules.h"

#include <dlfcn.h>

#include <string>

namespace {

const int moduleAnchor = 0;

} // namespace

LPCSTR AfxGetAppName() {
    static std::string name = [] {
        Dl_info info{};
        std::string path = dladdr(&moduleAnchor, &info) && info.dli_fname ? info.dli_fname : "";
        std::string file = path.substr(path.find_last_of('/') + 1);
        return file.substr(0, file.find('.'));
    }();
    if (CWinApp* app = AfxGetApp(); app && app->m_pszAppName)
        return app->m_pszAppName;
    return name.c_str();
}

HINSTANCE AfxGetInstanceHandle() {
    return win32::moduleOfAddress(&moduleAnchor);
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

int AfxMessageBox(LPCSTR text, UINT type) {
    return win32::showMessageBox(GetActiveWindow(), text, nullptr, type, AfxGetAppName());
}
