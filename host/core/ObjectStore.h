// Owns host objects handed out as opaque handles. A handle the store never gave raises
// "Bad parameter."; a handle of an object that was destroyed raises "The object no longer
// exists." (the object's memory is kept, so a stale handle never reads freed memory).
#pragma once

#include "core/Errors.h"

#include <memory>
#include <unordered_map>

namespace host {

template <class T> class ObjectStore {
public:
    template <class... Args> T* make(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        objects_.emplace(raw, Slot{std::move(object), true});
        return raw;
    }

    template <class Handle> T* get(Handle handle) const {
        auto found = objects_.find(reinterpret_cast<const void*>(handle));
        if (found == objects_.end())
            raise(BadParameter);
        if (!found->second.alive)
            raise(ObjectNoLongerExists);
        return found->second.object.get();
    }

    template <class Handle> bool alive(Handle handle) const {
        auto found = objects_.find(reinterpret_cast<const void*>(handle));
        return found != objects_.end() && found->second.alive;
    }

    void destroy(T* object) {
        auto found = objects_.find(object);
        if (found != objects_.end())
            found->second.alive = false;
    }

    template <class F> void forEachAlive(F&& f) const {
        for (const auto& [key, slot] : objects_)
            if (slot.alive)
                f(slot.object.get());
    }

    size_t countAlive() const {
        size_t count = 0;
        forEachAlive([&](T*) { ++count; });
        return count;
    }

    void clear() { objects_.clear(); }

private:
    struct Slot {
        std::unique_ptr<T> object;
        bool alive;
    };
    std::unordered_map<const void*, Slot> objects_;
};

template <class Handle, class T> Handle handleOf(T* object) {
    return reinterpret_cast<Handle>(object);
}

} // namespace host
