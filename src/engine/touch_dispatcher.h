#pragma once

#include <map>
#include <vector>

#include "engine/node.h"

namespace velmoran {

/// Offers each new touch to the running scene's listeners, front to back, and tells those who claimed it of the rest.
class TouchDispatcher {
public:
    void begin(int64_t finger, Point point);
    void move(int64_t finger, Point point);
    void end(int64_t finger, Point point);
    void cancelAll();
    /// Offers a turn of the mouse wheel to what is under the point, front to back, until one takes it.
    void wheel(Point point, Point notches);

    /// The nodes that claimed a finger which is still down, front first.
    std::vector<Node*> claimants(int64_t finger) const;

    /// Fires before any listener is asked.
    Signal<const Touch&> touchBeginning;

private:
    /// Counts only while the node lives and the listener is still its own.
    template <class Listener>
    struct Link {
        Handle<Node> node;
        std::weak_ptr<const Listener> listener;

        std::shared_ptr<const Listener> live() const { return node ? listener.lock() : nullptr; }
    };

    struct Audience {
        std::vector<Link<TouchListener>> oneByOne;
        std::vector<Link<AllTouchesListener>> allTouches;
    };

    struct Gesture {
        Touch touch;
        Audience audience;
    };

    enum class Phase { Moved, Ended, Cancelled };

    static void collect(Node& node, Audience& audience);
    static Audience offer(const Touch& touch, Audience candidates);
    void tell(const Gesture& gesture, Phase phase) const;
    void advance(int64_t finger, Point point, Phase phase);

    std::map<int64_t, Gesture> gestures_;
};

}  // namespace velmoran
