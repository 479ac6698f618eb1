#pragma once

#include <any>
#include <type_traits>
#include <vector>

#include "core/callback.h"
#include "core/clock.h"
#include "core/signal.h"
#include "engine/handle.h"

namespace velmoran {

/// Names one scheduled function, to stop it early. Dropping it stops nothing.
class Timer {
public:
    struct Entry;

    Timer() = default;
    explicit Timer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

    void stop();
    bool running() const;

private:
    std::weak_ptr<Entry> entry_;
};

/// The root of nodes and services: an object whose timers, listeners and handles all end when it does.
class QObject {
public:
    QObject() = default;
    QObject(const QObject&) = delete;
    QObject& operator=(const QObject&) = delete;
    virtual ~QObject();

    /// Calls `function` every `interval` (0: every step), on stage or not. It may take the seconds since its last call.
    Timer scheduleFunc(Callback<Seconds> function, Seconds interval);
    Timer scheduleFuncOnce(Callback<> function, Seconds delay);

    /// The same for a member function, of which there is one entry at most: scheduling it again starts it afresh.
    template <class Self, class... Elapsed>
    void scheduleFunc(void (Self::*method)(Elapsed...), Seconds interval) {
        unscheduleFunc(method);
        Self* self = dynamic_cast<Self*>(this);
        methodTimers_.push_back({method, scheduleFunc([=](Elapsed... time) { (self->*method)(time...); }, interval)});
    }
    template <class Self, class... Elapsed>
    void unscheduleFunc(void (Self::*method)(Elapsed...)) {
        std::erase_if(methodTimers_, [&](MethodTimer& entry) {
            const auto* scheduled = std::any_cast<decltype(method)>(&entry.method);
            const bool same = scheduled && *scheduled == method;
            if (same) entry.timer.stop();
            return same;
        });
    }

    /// Holds a registration for as long as this object lives.
    void keep(Subscription subscription);

    template <class... Args>
    void listen(Signal<Args...>& signal, std::type_identity_t<Callback<Args...>> listener) {
        keep(signal.connect(std::move(listener)));
    }

    /// `function`, made to do nothing once this object is gone: for callbacks given to something that may outlive it.
    template <class F>
    auto whileAlive(F function) {
        return [ life = life(), function ]<class... Args>(Args && ... args) mutable
            requires std::invocable<F&, Args...>
        {
            if (!life.expired()) function(std::forward<Args>(args)...);
        };
    }

    /// False between a node's removal and its destruction at the end of the frame.
    bool isAlive() const { return alive_; }
    /// Expires with the object.
    std::weak_ptr<const void> life() const;
    /// What a `Handle` watches.
    std::shared_ptr<const Liveness> presence() const;

protected:
    void expire();

private:
    struct MethodTimer {
        std::any method;
        Timer timer;
    };

    bool alive_ = true;
    mutable std::shared_ptr<const void> life_;
    mutable std::shared_ptr<Liveness> presence_;
    std::vector<Subscription> subscriptions_;
    std::vector<MethodTimer> methodTimers_;
};

}  // namespace velmoran
