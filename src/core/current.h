#pragma once

#include <cassert>

namespace velmoran {

/// Base of a run-wide object: while one is alive, `T::current()` reaches it. Whoever makes it owns it.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& current() {
        assert(instance_);
        return static_cast<T&>(*instance_);
    }
    static bool exists() { return instance_ != nullptr; }

protected:
    Current() {
        assert(!instance_);
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

}  // namespace velmoran
