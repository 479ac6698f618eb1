#pragma once

#include <sigc++/signal.h>

#include "core/callback.h"
#include "core/subscription.h"

namespace velmoran {

/// Tells its listeners of an event, at once and in the order they came. Either side may end first, also during a call.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription connect(Callback<Args...> listener) {
        sigc::connection link = signal_.connect(std::move(listener));
        return Subscription([link]() mutable { link.disconnect(); });
    }

    void emit(Args... args) const { signal_.emit(args...); }

private:
    sigc::signal<void(Args...)> signal_;
};

}  // namespace velmoran
