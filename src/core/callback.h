#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace velmoran {

/// A slot for one function. Calling an empty slot does nothing, and the function may replace or clear its own slot.
/// A function that takes no arguments fits any slot.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>))
    Callback(F function) {
        if constexpr (std::invocable<F&, Args...>) {
            function_ = std::make_shared<Function>(std::move(function));
        } else {
            function_ = std::make_shared<Function>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    void operator()(Args... args) const {
        if (const auto running = function_; running && *running) (*running)(args...);
    }
    explicit operator bool() const { return function_ && *function_; }

private:
    using Function = std::function<void(Args...)>;
    std::shared_ptr<Function> function_;
};

}  // namespace velmoran
