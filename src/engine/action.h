#pragma once

#include <functional>
#include <memory>

#include "core/clock.h"

namespace velmoran {

class Node;
struct ActionRun;

/// A change to a node over time. It is a plain value: one action can run on many nodes, many times. See `actions.h`.
struct Action {
    /// Brings the node to how it is so many seconds into the action. The last call is given the whole duration.
    using Playback = std::function<void(Seconds)>;

    Seconds duration = 0;
    std::function<Playback(ActionRun&)> begin;
};

/// One action under way on one node.
struct ActionRun {
    Node& node;
    Action action;
    int tag = 0;
    bool stopped = false;
    Seconds elapsed = 0;
    Action::Playback playback;
};

/// Names one run of an action, to stop it early. Dropping it stops nothing.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<ActionRun> run) : run_(std::move(run)) {}

    void stop() {
        if (const auto run = run_.lock()) run->stopped = true;
    }
    bool running() const {
        const auto run = run_.lock();
        return run && !run->stopped;
    }
    bool hasTag(int tag) const {
        const auto run = run_.lock();
        return run && run->tag == tag;
    }

private:
    std::weak_ptr<ActionRun> run_;
};

}  // namespace velmoran
