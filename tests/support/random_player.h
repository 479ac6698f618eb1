#pragma once

#include <string>

#include "core/random.h"
#include "support/robot.h"

namespace velmoran {

/// Plays as a careless player would: taps, mostly on what can be tapped, drags, holds, types anything into the boxes,
/// and goes back. Each move depends only on its random numbers and on what is on screen.
class RandomPlayer {
public:
    RandomPlayer(Robot& robot, uint64_t seed) : robot_(robot), random_(seed) {}

    /// Makes one move and lets a little time pass; gives what it did, for the trace.
    std::string move();

    /// The frontmost control that closes or leaves what is up, or null. Confirmations are declined where they can be.
    static Node* wayBack();

    /// Text that a player might type, or paste: names, numbers, markup, very long lines and rare characters.
    std::string anyText();

private:
    std::string tapControl();
    std::string tapAnywhere();
    std::string drag();
    std::string hold();
    std::string type();
    std::string goBack();
    std::string twoFingers();

    Point anyPoint();

    Robot& robot_;
    Random random_;
};

/// The words that a node shows, or its button's title.
std::string_view wordsOf(const Node& node);
/// What a node shows, and where.
std::string describe(const Node& node);

}  // namespace velmoran
