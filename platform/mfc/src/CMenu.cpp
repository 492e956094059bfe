#include "mfc/CMenu.h"

#include "mfc/AfxFunctions.h"

#include <map>
#include <memory>

BOOL CMenu::LoadMenu(UINT id) {
    return Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

BOOL CMenu::Attach(HMENU menu) {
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
    static std::map<HMENU, std::unique_ptr<Borrowed>> temporaries;
    auto& entry = temporaries[sub];
    if (!entry)
        entry = std::make_unique<Borrowed>();
    entry->m_hMenu = sub;
    return entry.get();
}
