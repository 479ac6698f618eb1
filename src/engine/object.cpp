#include "engine/object.h"

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace velmoran {

Timer QObject::scheduleFunc(Callback<Seconds> function, Seconds interval) {
    return engine().scheduler.add({.owner = life(), .function = std::move(function), .interval = interval});
}

Timer QObject::scheduleFuncOnce(Callback<> function, Seconds delay) {
    return engine().scheduler.add({.owner = life(), .function = std::move(function), .interval = delay, .once = true});
}

void QObject::keep(Subscription subscription) {
    if (alive_) subscriptions_.push_back(std::move(subscription));
}

std::weak_ptr<const void> QObject::life() const {
    if (alive_ && !life_) life_ = std::make_shared<char>();
    return life_;
}

void QObject::expire() {
    alive_ = false;
    life_.reset();
    subscriptions_.clear();
}

}  // namespace velmoran
