/*
 * Holds at most one menu handle per CMenu: Attach refuses a second, Detach gives it up without
 * destroying it, and DestroyMenu detaches before destroying. Submenus come back as cached borrowed
 * objects whose handle is reset on each call.
 */
#include "mfc/CMenu.h"

#include "mfc/AfxFunctions.h"

#include "TemporaryObjects.h"
#include <memory>

BOOL CMenu::LoadMenu(UINT id) {
    return Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

BOOL CMenu::Attach(HMENU menu) {
    // A null handle from a failed LoadMenuA makes LoadMenu fail too.
    if (!menu || m_hMenu)
        return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu() {
    return m_hMenu ? ::DestroyMenu(Detach()) : FALSE;
}

CMenu* CMenu::GetSubMenu(int position) const {
    HMENU sub = ::GetSubMenu(m_hMenu, position);
    if (!sub)
        return nullptr;
    // Borrowed: the parent menu destroys its submenus, never the temporary object.
    struct Borrowed : CMenu {
        ~Borrowed() { Detach(); }
    };
    // Kept while the submenu lives (see TemporaryObjects).
    static mfc::TemporaryObjects<HMENU, Borrowed, mfc::MenuLives> temporaries;
    CMenu* temporary = temporaries.get(sub, [] { return std::make_unique<Borrowed>(); });
    temporary->m_hMenu = sub;
    return temporary;
}
