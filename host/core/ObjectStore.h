// Owns host objects handed out as opaque handles. A handle the store never gave raises
// "Bad parameter."; a handle of an object that was destroyed raises "The object no longer
// exists.". Destroying an object runs its destructor at once, so whatever it holds is given
// back; only its own bytes stay reserved, so that its address, the handle, is never given to
// another object and a stale handle never names a live one.
#pragma once

#include "core/Errors.h"

#include <memory>
#include <new>
#include <unordered_map>

namespace host {

template <class T> class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore() { clear(); }

    template <class... Args> T* make(Args&&... args) {
        void* bytes = ::operator new (sizeof(T), std::align_val_t{alignof(T)});
        T* raw = nullptr;
        try {
            raw = new (bytes) T(std::forward<Args>(args)...);
            objects_.emplace(raw, true);
        } catch (...) {
            if (raw != nullptr)
                raw->~T();
            ::operator delete (bytes, std::align_val_t{alignof(T)});
            throw;
        }
        return raw;
    }

    template <class Handle> T* get(Handle handle) const {
        auto found = objects_.find(reinterpret_cast<const void*>(handle));
        if (found == objects_.end())
            raise(BadParameter);
        if (!found->second)
            raise(ObjectNoLongerExists);
        return static_cast<T*>(const_cast<void*>(found->first));
    }

    template <class Handle> bool alive(Handle handle) const {
        auto found = objects_.find(reinterpret_cast<const void*>(handle));
        return found != objects_.end() && found->second;
    }

    void destroy(T* object) {
        auto found = objects_.find(object);
        if (found == objects_.end() || !found->second)
            return;
        found->second = false;
        object->~T();
    }

    template <class F> void forEachAlive(F&& f) const {
        for (const auto& [key, alive] : objects_)
            if (alive)
                f(static_cast<T*>(const_cast<void*>(key)));
    }

    size_t countAlive() const {
        size_t count = 0;
        forEachAlive([&](T*) { ++count; });
        return count;
    }

    void clear() {
        // A destructor may ask the store again: it finds nothing while the objects go.
        std::unordered_map<const void*, bool> objects;
        objects.swap(objects_);
        for (const auto& [key, alive] : objects) {
            T* object = static_cast<T*>(const_cast<void*>(key));
            if (alive)
                object->~T();
            ::operator delete (object, std::align_val_t{alignof(T)});
        }
    }

private:
    // Each object's address, and whether it is alive.
    std::unordered_map<const void*, bool> objects_;
};

template <class Handle, class T> Handle handleOf(T* object) {
    return reinterpret_cast<Handle>(object);
}

} // namespace host
