#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/files.h"
#include "engine/node.h"

namespace velmoran {

/// What the robot looks for among the nodes that a player can see.
class Target {
public:
    /// A node that shows exactly these words, or this picture or animation file.
    template <std::convertible_to<std::string_view> Text>
    Target(const Text& textOrFile) : Target(named(textOrFile)) {}
    /// This very node.
    Target(Node& node);
    template <class T>
    Target(const Handle<T>& node) : Target(static_cast<Node&>(*node)) {}

    /// Words that hold `part`.
    static Target containing(std::string_view part);
    /// A node of a class.
    template <class T>
    static Target of() {
        return {nameOf(typeid(T)), [](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }};
    }

    /// Only within a node that is `container`.
    Target in(const Target& container) const;
    /// The one at this place, from 1, in reading order: top to bottom, then left to right. Otherwise the front one
    /// counts.
    Target nth(int place) const;

    const std::string& description() const { return description_; }
    /// Front first.
    std::vector<Node*> findAll() const;

private:
    Target(std::string description, std::function<bool(Node&)> matches)
        : description_(std::move(description)), matches_(std::move(matches)) {}

    static Target named(std::string_view textOrFile);
    static std::string nameOf(const std::type_info& type);

    std::string description_;
    std::function<bool(Node&)> matches_;
    int place_ = 0;
};

/// Plays the game on virtual time, through the real touch dispatcher.
/// What it cannot do ends the test, with what was on screen and a picture under build/<shelf>/failures.
class Robot {
public:
    /// How long it waits for something unless told otherwise.
    static constexpr Seconds kPatience = 10;

    /// Screenshots go to build/<shelf>/<album>/.
    explicit Robot(std::string album, std::string shelf = "screens")
        : album_(std::move(album)), shelf_(std::move(shelf)) {}

    // Time.
    Robot& step(int steps = 1);
    Robot& wait(Seconds time);
    Robot& waitUntil(const std::function<bool()>& condition, Seconds patience = kPatience);
    Robot& waitFor(const Target& target, Seconds patience = kPatience);
    Robot& waitUntilGone(const Target& target, Seconds patience = kPatience);

    // Looking, at this very moment.
    bool sees(const Target& target) const { return count(target) > 0; }
    /// Seen, and not drawn over: what shows at its middle is part of it.
    bool seesInFront(const Target& target) const;
    int count(const Target& target) const { return static_cast<int>(target.findAll().size()); }
    /// All the words on screen, for a message.
    std::string visibleText() const;

    /// Waits for it to be seen.
    Node& find(const Target& target);
    template <class T>
    T& find() {
        return dynamic_cast<T&>(find(Target::of<T>()));
    }

    /// Waits until it is seen and at rest, and taps its middle; fails if it is covered. A few steps follow, for the
    /// click.
    Robot& tap(const Target& target);
    /// Taps whatever is there.
    Robot& tapAt(Point point);
    Robot& drag(Point from, Point by, Seconds time = 0.2);
    Robot& drag(const Target& target, Point by, Seconds time = 0.2);
    /// Taps an edit box and replaces its text. The editing goes on until `pressReturn` or the next tap.
    Robot& type(const Target& box, std::string_view text);
    Robot& pressReturn();

    // One finger's parts, each followed by a step.
    Robot& press(Point point, int finger = 0);
    Robot& moveTo(Point point, int finger = 0);
    Robot& release(int finger = 0);

    Robot& screenshot(std::string_view name);

    /// Runs after every step; a journey lets its messages cross the socket here.
    Callback<> afterStep;

private:
    [[noreturn]] void fail(const std::string& problem);
    bool stepUntil(const std::function<bool()>& condition, Seconds patience);

    Path folder() const;

    std::string album_;
    std::string shelf_;
    std::map<int, Point> fingers_;
};

/// The middle of the part of a node that is on screen.
Point middleOf(const Node& node);
/// The nodes that a player can see, front first.
std::vector<Node*> visibleNodes();

}  // namespace velmoran
