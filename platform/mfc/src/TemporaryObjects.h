// Temporary MFC objects over GDI handles (FromHandle): one per handle, kept while the module
// lives, never deleting the handle.
#pragma once

#include <windows.h>

#include <map>
#include <memory>

namespace mfc {

template <class T> T* temporaryGdiObject(HGDIOBJ handle) {
    struct Borrowed : T {
        ~Borrowed() override { this->Detach(); }
    };
    static std::map<HGDIOBJ, std::unique_ptr<Borrowed>> objects;
    if (!handle)
        return nullptr;
    auto& entry = objects[handle];
    if (!entry) {
        entry = std::make_unique<Borrowed>();
        entry->m_hObject = handle;
    }
    return entry.get();
}

} // namespace mfc
