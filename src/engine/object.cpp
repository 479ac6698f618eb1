/*
 * Ends what hangs on an object through two shared tokens, each made on first demand: scheduled
 * entries carry one as their owner, and handles read the other. `expire` may run before the
 * destructor, which runs it again, so it must bear repeating.
 */
#include "engine/object.h"

#include "engine/engine.h"
#include "engine/scheduler.h"

namespace velmoran {

QObject::~QObject() {
    expire();
    // Must follow `expire`, which would set this back to `Removed`.
    if (presence_) *presence_ = Liveness::Destroyed;
}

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
    // An expired object makes no new token, so callers get an empty pointer that already counts as
    // expired.
    if (alive_ && !life_) life_ = std::make_shared<char>();
    return life_;
}

std::shared_ptr<const Liveness> QObject::presence() const {
    if (!presence_) presence_ = std::make_shared<Liveness>(alive_ ? Liveness::Alive : Liveness::Removed);
    return presence_;
}

void QObject::expire() {
    alive_ = false;
    life_.reset();
    if (presence_) *presence_ = Liveness::Removed;
    subscriptions_.clear();
}

}  // namespace velmoran
