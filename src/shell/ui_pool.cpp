/*
 * Builds registered screens and lends them out. Ownership moves between an entry's parked and
 * whoever shows the screen, while ui keeps pointing at it, so the pool can fetch it back from
 * wherever it is.
 */
#include "shell/ui_pool.h"

#include <algorithm>

#include "shell/loading_scene.h"

namespace velmoran {
namespace {

/// The hub has the bar up to here.
constexpr float kBarStart = 0.2f;

}  // namespace

QUIPool::Key QUIPool::add(std::function<Owned<QWidget>()> build) {
    queue_.push_back({std::move(build)});
    // A key is the entry's index. Entries are only ever appended, and reset keeps them with their
    // builders, so a key stays valid.
    return Key{queue_.size() - 1};
}

void QUIPool::cacheUI() {
    for (size_t index = 0; index < queue_.size(); ++index) {
        build(Key{index});
        Loading::setPercent(mix(kBarStart, 1.0f, float(index + 1) / queue_.size()));
    }
    Loading::setPercent(1);
}

bool QUIPool::uiOk() const {
    return std::ranges::all_of(queue_, [](const PoolEntry& entry) { return static_cast<bool>(entry.ui); });
}

void QUIPool::build(Key key) {
    PoolEntry& entry = queue_[size_t(key)];
    if (entry.ui) return;
    entry.parked = entry.build();
    entry.ui = *entry.parked;
    entry.ui->withdraw();
    // Captures the key, not the entry, because a later add may move the entries in memory.
    entry.ui->keeper = [this, key] { takeBack(key); };
}

Owned<QWidget> QUIPool::take(Key key) {
    // An open screen must be fetched first: build skips a screen that exists, and parked would be
    // empty.
    takeBack(key);
    build(key);
    PoolEntry& entry = queue_[size_t(key)];
    entry.ui->setScale(1);
    return std::move(entry.parked);
}

void QUIPool::takeBack(Key key) {
    PoolEntry& entry = queue_[size_t(key)];
    if (entry.ui && entry.ui->parent()) entry.parked = entry.ui->detach<QWidget>();
}

void QUIPool::takeBackAll() {
    for (size_t index = 0; index < queue_.size(); ++index) takeBack(Key{index});
}

void QUIPool::reset() {
    // Resetting parked ends only what the pool owns, so open screens have to come back first.
    takeBackAll();
    for (PoolEntry& entry : queue_) entry.parked.reset();
}

}  // namespace velmoran
