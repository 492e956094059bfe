// Owns host objects handed out as opaque handles. A handle is a number the store gives, never
// twice (HandleNumbers), not the object's address: destroying an object frees it at once, with
// its entry, and its handle keeps raising "The object no longer exists." without ever naming
// another object; a handle the store never gave raises "Bad parameter.".
#pragma once

#include "core/Errors.h"
#include "core/FlatMap.h"
#include "core/HandleNumbers.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace host {

template <class T> class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore() { clear(); }

    template <class... Args> T* make(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        const uint64_t number = numbers_.next();
        byNumber_.assign(number, object.get());
        numberOf_.emplace(object.get(), number);
        return object.release();
    }

    // The handle of a live object of the store; null for null.
    template <class Handle> Handle handleOf(const T* object) const {
        if (object == nullptr)
            return nullptr;
        auto found = numberOf_.find(const_cast<T*>(object));
        if (found == numberOf_.end())
            raise(ObjectNoLongerExists);
        return reinterpret_cast<Handle>(static_cast<uintptr_t>(found->second));
    }

    template <class Handle> T* get(Handle handle) const {
        static_assert(!std::is_convertible_v<Handle, const T*>, "get takes a handle");
        const uint64_t number = numberOf(handle);
        T* const* found = number == 0 ? nullptr : byNumber_.find(number);
        if (found == nullptr)
            raise(numbers_.given(number) ? ObjectNoLongerExists : BadParameter);
        return *found;
    }

    template <class Handle> bool alive(Handle handle) const {
        static_assert(!std::is_convertible_v<Handle, const T*>, "alive takes a handle");
        return numberOf(handle) != 0 && byNumber_.find(numberOf(handle)) != nullptr;
    }

    // Whether the object is one of the store's live objects.
    bool holds(const T* object) const { return numberOf_.count(const_cast<T*>(object)) != 0; }

    void destroy(T* object) {
        auto found = numberOf_.find(object);
        if (found == numberOf_.end())
            return;
        byNumber_.erase(found->second);
        numberOf_.erase(found);
        delete object;
    }

    template <class F> void forEachAlive(F&& f) const {
        for (const auto& [object, number] : numberOf_)
            f(object);
    }

    size_t countAlive() const { return numberOf_.size(); }

    // Destroys every object; their handles, and every handle given before, raise "Bad
    // parameter." from now on, as after a fresh start of the host.
    void clear() {
        // A destructor may ask the store again: it finds nothing while the objects go.
        std::unordered_map<T*, uint64_t> objects;
        objects.swap(numberOf_);
        byNumber_.clear();
        numbers_.renew();
        for (const auto& [object, number] : objects)
            delete object;
    }

private:
    template <class Handle> static uint64_t numberOf(Handle handle) {
        return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
    }

    HandleNumbers numbers_;
    // Live objects by their number, and their numbers by address.
    FlatMap<T*> byNumber_;
    std::unordered_map<T*, uint64_t> numberOf_;
};

} // namespace host
