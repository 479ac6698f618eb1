#pragma once

#include <functional>
#include <memory>

#include <sigc++/signal.h>

#include "core/subscription.h"

namespace velmoran {

/// Tells its listeners of an event, at once and in the order they came. Either side may end first, also during a call.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription connect(std::function<void(Args...)> listener) {
        auto shared = std::make_shared<std::function<void(Args...)>>(std::move(listener));
        sigc::connection link = signal_.connect([shared](Args... args) {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const auto alive = shared;  // the listener may disconnect itself
            (*alive)(args...);
        });
        return Subscription([link]() mutable { link.disconnect(); });
    }

    void emit(Args... args) const { signal_.emit(args...); }

private:
    sigc::signal<void(Args...)> signal_;
};

}  // namespace velmoran
