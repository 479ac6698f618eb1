#pragma once

#include <cassert>
#include <concepts>
#include <memory>

namespace velmoran {

/// Points at an object that someone else owns, and reads as empty from the moment that the object is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), life_(object.life()) {}
    Handle(T* object) {
        if (object) *this = Handle(*object);
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    /// For an object known to be there, such as a widget's own child. Otherwise test the handle first.
    T& operator*() const {
        assert(get());
        return *object_;
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace velmoran
