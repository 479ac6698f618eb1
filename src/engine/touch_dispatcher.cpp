/*
 * Follows each finger from press to release and passes its events to the listeners that took it. A
 * press gathers the running scene's listeners front to back, offers them the touch and stores
 * those who claimed it under the finger's id; moves, releases and cancellations then go through
 * advance to tell. Callbacks may change the scene or the stored gestures while a list is being
 * walked, so links are checked again before each call and tell works on a gesture that is no
 * longer tied to the map.
 */
#include "engine/touch_dispatcher.h"

#include <algorithm>
#include <ranges>

#include "core/fault.h"
#include "engine/director.h"
#include "engine/engine.h"

namespace velmoran {

void TouchDispatcher::begin(int64_t finger, Point point) {
    advance(finger, point, Phase::Cancelled);  // its release may have been lost
    // A press during a fade stores no gesture, so the finger's later moves and release find
    // nothing in advance and are dropped.
    if (engine().director.isFading()) return;

    const Touch touch{finger, point, point, point};
    // Emitted before the listeners are collected, so changes that its handlers make to the scene
    // count for this touch.
    guarded([&] { touchBeginning.emit(touch); });
    Audience candidates;
    collect(runningScene(), candidates);
    gestures_[finger] = {touch, offer(touch, std::move(candidates))};
}

void TouchDispatcher::move(int64_t finger, Point point) {
    advance(finger, point, Phase::Moved);
}

void TouchDispatcher::end(int64_t finger, Point point) {
    advance(finger, point, Phase::Ended);
}

void TouchDispatcher::cancelAll() {
    // The map is emptied before anyone is told, so a callback that begins or cancels touches
    // cannot disturb the loop.
    for (const auto& [finger, gesture] : std::exchange(gestures_, {})) tell(gesture, Phase::Cancelled);
}

void TouchDispatcher::wheel(Point point, Point notches) {
    if (engine().director.isFading()) return;
    Audience candidates;
    collect(runningScene(), candidates);
    std::vector<const Node*> covering;
    const auto holds = [](const Node& view, const Node* node) {
        for (; node; node = node->parent()) {
            if (node == &view) return true;
        }
        return false;
    };
    for (const auto& link : candidates.oneByOne) {
        const auto listener = link.live();
        if (!listener || !link.node->isOnStage()) continue;
        bool yes = false;
        if (listener->wheeled) {
            // What covers the point blocks a view behind it unless it lies inside that view. A
            // swallowing button within a list lets the list scroll; a panel that covers the list
            // from outside it ends the search here.
            if (!std::ranges::all_of(covering, [&](const Node* node) { return holds(*link.node, node); })) return;
            guarded([&] { yes = listener->wheeled(point, notches); });
            if (yes) return;
        } else if (listener->swallows && listener->covers) {
            guarded([&] { yes = listener->covers(point); });
            if (yes) covering.push_back(link.node.get());
        }
    }
}

std::vector<Node*> TouchDispatcher::claimants(int64_t finger) const {
    std::vector<Node*> nodes;
    if (const auto gesture = gestures_.find(finger); gesture != gestures_.end()) {
        for (const auto& link : gesture->second.audience.oneByOne) {
            if (link.node) nodes.push_back(link.node.get());
        }
    }
    return nodes;
}

void TouchDispatcher::collect(Node& node, Audience& audience) {
    auto child = node.children_.rbegin();
    // Relies on children_ being sorted by rising z. With children at -1, 0 and 5 the order is 5,
    // 0, the node itself, then -1, the reverse of drawing.
    for (; child != node.children_.rend() && (*child)->z() >= 0; ++child) collect(**child, audience);
    if (node.touchListener_) audience.oneByOne.push_back({node, node.touchListener_});
    if (node.allTouchesListener_) audience.allTouches.push_back({node, node.allTouchesListener_});
    for (; child != node.children_.rend(); ++child) collect(**child, audience);
}

TouchDispatcher::Audience TouchDispatcher::offer(const Touch& touch, Audience candidates) {
    Audience audience;
    for (const auto& link : candidates.oneByOne) {
        const auto listener = link.live();
        if (!listener || !link.node->isOnStage()) continue;
        bool claimed = false;
        guarded([&] { claimed = listener->began(touch); });
        if (claimed) audience.oneByOne.push_back(link);
        // A swallowed touch returns before allTouches is filled, so those listeners hear neither
        // its beginning nor the rest. A claim without swallowing lets the ones behind claim it as
        // well.
        if (claimed && listener->swallows) return audience;
    }
    audience.allTouches = std::move(candidates.allTouches);
    for (const auto& link : audience.allTouches) {
        if (const auto listener = link.live(); listener && link.node->isOnStage()) {
            guarded([&] { listener->began(touch); });
        }
    }
    return audience;
}

void TouchDispatcher::advance(int64_t finger, Point point, Phase phase) {
    const auto entry = gestures_.find(finger);
    if (entry == gestures_.end()) return;
    Touch& touch = entry->second.touch;
    // The old point becomes previous: a finger going from (10, 10) to (14, 10) has a delta of (4,
    // 0).
    touch.previous = std::exchange(touch.point, point);

    // A copy, since the entry is erased before the listeners hear of the end. They may then begin
    // the same finger anew, or cancel everything, without pulling the gesture from under tell.
    const Gesture gesture = entry->second;
    if (phase != Phase::Moved) gestures_.erase(entry);
    tell(gesture, phase);
}

void TouchDispatcher::tell(const Gesture& gesture, Phase phase) const {
    // A listener may cancel the touch that it hears of, and no move may follow that.
    const auto overtaken = [&] { return phase == Phase::Moved && !gestures_.contains(gesture.touch.id); };
    for (const auto& link : gesture.audience.oneByOne) {
        const auto listener = link.live();
        if (!listener || overtaken()) continue;
        // A node that left the stage hears no moves, and of the end only that its touch came to nothing.
        const bool onStage = link.node->isOnStage();
        if (phase == Phase::Moved && !onStage) continue;
        const auto& hook = phase == Phase::Moved              ? listener->moved
                           : phase == Phase::Ended && onStage ? listener->ended
                                                              : listener->cancelled;
        guarded([&] { hook(gesture.touch); });
    }
    for (const auto& link : gesture.audience.allTouches) {
        // Unlike a claimant, a listener whose node is off the stage is not even told of the end.
        if (const auto listener = link.live(); listener && link.node->isOnStage() && !overtaken()) {
            guarded([&] { (phase == Phase::Moved ? listener->moved : listener->ended)(gesture.touch); });
        }
    }
}

}  // namespace velmoran
