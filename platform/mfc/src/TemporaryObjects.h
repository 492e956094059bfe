// Temporary MFC objects over handles (FromHandle): one per handle, never deleting the handle.
// MFC frees its temporary objects at idle time; here those of handles that no longer name
// anything (a paint's released context, a deleted brush, a destroyed window or menu) go once the
// map has doubled since it was last swept, so windows painted or dialogs opened for a whole run
// keep the objects of live handles only, and a temporary object stays valid while its handle
// lives.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>

namespace mfc {

// Whether a GDI handle still names an object.
struct GdiObjectLives {
    bool operator()(HGDIOBJ handle) const { return GetObjectType(handle) != 0; }
};

// Whether a window handle still names a window.
struct WindowLives {
    bool operator()(HWND window) const { return IsWindow(window) != FALSE; }
};

// Whether a menu handle still names a menu.
struct MenuLives {
    bool operator()(HMENU menu) const { return IsMenu(menu) != FALSE; }
};

template <class Handle, class T, class Lives = GdiObjectLives> class TemporaryObjects {
public:
    // The handle's object, made by `make` at the first asking, or made anew when `renew`.
    template <class Make> T* get(Handle handle, Make make, bool renew = false) {
        if (!handle)
            return nullptr;
        auto found = objects_.find(handle);
        if (found != objects_.end() && renew)
            found->second = make();
        if (found == objects_.end()) {
            // Swept before the new object goes in, so that the object handed out is never
            // swept with the gone handles, even when its own handle names nothing.
            if (objects_.size() + 1 >= 2 * swept_)
                sweep();
            found = objects_.emplace(handle, make()).first;
        }
        return found->second.get();
    }

private:
    void sweep() {
        for (auto it = objects_.begin(); it != objects_.end();)
            it = Lives{}(it->first) ? std::next(it) : objects_.erase(it);
        swept_ = std::max(kFirstSweep, objects_.size());
    }

    static constexpr std::size_t kFirstSweep = 32;
    std::map<Handle, std::unique_ptr<T>> objects_;
    std::size_t swept_ = kFirstSweep;
};

template <class T> T* temporaryGdiObject(HGDIOBJ handle) {
    struct Borrowed : T {
        ~Borrowed() override { this->Detach(); }
    };
    static TemporaryObjects<HGDIOBJ, Borrowed> objects;
    return objects.get(handle, [&] {
        auto object = std::make_unique<Borrowed>();
        object->m_hObject = handle;
        return object;
    });
}

} // namespace mfc
