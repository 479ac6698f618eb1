#pragma once

#include <functional>
#include <utility>

namespace velmoran {

/// Keeps a registration (a listener, a handler, a timer) in force until it is dropped.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        auto taken = std::exchange(other.cancel_, nullptr);
        reset();
        cancel_ = std::move(taken);
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    explicit operator bool() const { return cancel_ != nullptr; }

private:
    std::function<void()> cancel_;
};

}  // namespace velmoran
