#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace velmoran {

/// How far an object is on its way out. A removed node stays in memory until the end of the frame.
enum class Liveness { Alive, Removed, Destroyed };

/// Points at an object that someone else owns, and reads as empty from the moment that the object is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : object_(&object), presence_(object.presence()) {}
    Handle(T* object) {
        if (object) *this = Handle(*object);
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return presence_ && *presence_ == Liveness::Alive ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    /// For an object known to be there, such as a widget's own child. Otherwise test the handle first.
    /// It still reaches a node that was removed in this frame, so that the callback which removed it can finish.
    T& operator*() const {
        if (!presence_ || *presence_ == Liveness::Destroyed) throw std::logic_error("an empty handle was used");
        return *object_;
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Liveness> presence_;
};

}  // namespace velmoran
