/*
 * Drives the game step by step and finds nodes by what a player could see of them. A search walks
 * the running scene front first and keeps what matches a `Target`; it starts afresh at each call,
 * so a target by words or class can be made before its node exists. Waits repeat a condition
 * between engine steps, and taps and drags go to the touch dispatcher, with `fingers_` holding
 * where each finger was last. A wait that runs out or a tap that is covered saves a picture and
 * throws.
 */
#include "support/robot.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/keyboard.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

namespace velmoran {
namespace {

// With the step after the touch and the one in `release`, a tap takes five steps in all.
constexpr int kStepsAfterTap = 3;

// A node from x = -100 to x = 50 gives the part from 0 to 50, whose middle is at 25.
Rect partOnScreen(const Node& node) {
    return node.worldBounds().intersection({{}, winSize()});
}

// A node with neither words nor picture may have zero opacity and still count, since it has
// nothing of its own to fade. Clipping is tested at one point only, the one that a tap would hit.
bool canBeSeen(const Node& node) {
    const bool drawsItself = !node.caption().empty() || !node.picture().empty();
    return !(drawsItself && node.opacity() == 0) && node.worldBounds().intersects({{}, winSize()}) &&
           !node.isClippedAt(middleOf(node));
}

/// Front first.
void collectVisible(Node& node, std::vector<Node*>& found) {
    // Zero opacity hides the children only where it cascades; otherwise they are still visited.
    if (!node.isVisible() || (node.cascadesOpacity() && node.opacity() == 0)) return;
    // Relies on the children being held in ascending z. Those at z 0 and above lie over the node
    // and those below 0 lie under it: children at -1, 0 and 2 come out as 2, 0, the node, -1.
    auto child = node.children().rbegin();
    for (; child != node.children().rend() && (*child)->z() >= 0; ++child) collectVisible(**child, found);
    if (canBeSeen(node)) found.push_back(&node);
    for (; child != node.children().rend(); ++child) collectVisible(**child, found);
}

/// Whether a finger on `target` is the business of `node`: they are one, or one is part of the other.
bool related(const Node& node, const Node& target) {
    return &node == &target || target.isDescendantOf(node) || node.isDescendantOf(target);
}

// True as well when there are no claimants at all; `tap` relies on that to report a target that
// takes no touch.
bool isCovered(const Node& target, const std::vector<Node*>& claimants) {
    return std::ranges::none_of(claimants, [&](const Node* node) { return related(*node, target); });
}

}  // namespace

std::vector<Node*> visibleNodes() {
    std::vector<Node*> found;
    collectVisible(runningScene(), found);
    return found;
}

Point middleOf(const Node& node) {
    return partOnScreen(node).center();
}

// The node's address is only compared, and the description is its actual class, not `Node`.
Target::Target(Node& node) : Target(nameOf(typeid(node)), [wanted = &node](Node& other) { return &other == wanted; }) {}

Target Target::named(std::string_view textOrFile) {
    return {fmt::format("\"{}\"", textOrFile), [wanted = std::string(textOrFile)](Node& node) {
                // Without the test for empty words, an empty text would match every node that
                // lacks a caption or a picture. The words are copied because the view may be gone
                // by the time of the search.
                return !wanted.empty() && (node.caption() == wanted || node.picture() == wanted);
            }};
}

Target Target::containing(std::string_view part) {
    return {fmt::format("\"…{}…\"", part),
            [part = std::string(part)](Node& node) { return node.caption().find(part) != std::string_view::npos; }};
}

std::string Target::nameOf(const std::type_info& type) {
    // `__cxa_demangle` allocates its result with malloc, hence the `std::free`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name.get();
}

Target Target::in(const Target& container) const {
    Target narrowed = *this;
    narrowed.description_ += " in " + container.description_;
    // The container is searched for again at each match, so it may appear later than the target is
    // made. The place is applied after this filter, so `nth(2).in(x)` and `in(x).nth(2)` both mean
    // the second one within x.
    narrowed.matches_ = [matches = matches_, container](Node& node) {
        return matches(node) &&
               std::ranges::any_of(container.findAll(), [&](Node* outer) { return node.isDescendantOf(*outer); });
    };
    return narrowed;
}

Target Target::nth(int place) const {
    Target one = *this;
    one.description_ += fmt::format(" no. {}", place);
    one.place_ = place;
    return one;
}

std::vector<Node*> Target::findAll() const {
    std::vector<Node*> found;
    for (Node* node : visibleNodes()) {
        if (matches_(*node)) found.push_back(node);
    }
    // A widget and its own label may show the same words; they are one thing.
    std::erase_if(found, [all = found](Node* node) {
        // Compared with a copy, since `erase_if` shifts the elements of `found` as it goes.
        // Matches without words stay, even inside another match.
        return !node->caption().empty() &&
               std::ranges::any_of(all, [&](Node* outer) { return node->isDescendantOf(*outer); });
    });
    if (place_ == 0) return found;
    // A place beyond the end is an empty result, not an error, so a wait goes on until enough
    // nodes are there.
    if (place_ > std::ssize(found)) return {};
    // y grows upwards, hence the minus. Rounding makes one row of nodes at 300.2 and 299.8, which
    // are then ordered by x.
    std::ranges::stable_sort(found, {},
                             [](Node* node) { return std::pair(-std::round(middleOf(*node).y), middleOf(*node).x); });
    return {found[place_ - 1]};
}

Robot& Robot::step(int steps) {
    for (int count = 0; count < steps; ++count) {
        engine().step();
        afterStep();
    }
    return *this;
}

// Rounded to the nearest whole step, so less than half a step passes no time.
Robot& Robot::wait(Seconds time) {
    return step(int(std::lround(time / kStep)));
}

// Looks before the first step, so a condition that already holds costs no time, and once more
// after the last step.
bool Robot::stepUntil(const std::function<bool()>& condition, Seconds patience) {
    for (Seconds waited = 0; waited < patience; waited += kStep) {
        if (condition()) return true;
        step();
    }
    return condition();
}

Robot& Robot::waitUntil(const std::function<bool()>& condition, Seconds patience) {
    if (!stepUntil(condition, patience)) fail("what was waited for did not happen");
    return *this;
}

Robot& Robot::waitFor(const Target& target, Seconds patience) {
    if (!stepUntil([&] { return sees(target); }, patience)) fail(target.description() + " was not seen");
    return *this;
}

Robot& Robot::waitUntilGone(const Target& target, Seconds patience) {
    if (!stepUntil([&] { return !sees(target); }, patience)) fail(target.description() + " did not go");
    return *this;
}

// `waitFor` throws if nothing comes, and no step runs between it and the search, so there is a
// front node to take.
Node& Robot::find(const Target& target) {
    waitFor(target);
    return *target.findAll().front();
}

bool Robot::seesInFront(const Target& target) const {
    const auto found = target.findAll();
    if (found.empty()) return false;
    const Point point = middleOf(*found.front());
    for (const Node* node : visibleNodes()) {
        const bool drawsItself = !node->caption().empty() || !node->picture().empty();
        // The first node from the front that draws something at the point decides. Plain
        // containers are passed over, and the target's own label or the widget around it counts as
        // the target.
        if (drawsItself && node->containsWorldPoint(point)) return related(*node, *found.front());
    }
    return false;
}

std::string Robot::visibleText() const {
    std::string text;
    for (const Node* node : visibleNodes()) {
        // The nodes come front first and each is put before the last, so the text runs from back
        // to front.
        if (!node->caption().empty()) text.insert(0, fmt::format("[{}] ", node->caption()));
    }
    return text;
}

Robot& Robot::tap(const Target& target) {
    // A player lets a window arrive before reaching for it, but does tap an icon that never stops bouncing.
    constexpr Seconds kSettling = 1;
    waitFor(target);
    stepUntil(
        [&, last = Point{-1, -1}]() mutable {
            // The two made-up points differ, so the first look cannot pass for rest: it takes two
            // equal looks, one step apart. The result of the wait is ignored, so a target still
            // moving after `kSettling` is tapped where it is.
            const auto found = target.findAll();
            const Point now = found.empty() ? Point{-2, -2} : middleOf(*found.front());
            return std::exchange(last, now) == now;
        },
        kSettling);
    stepUntil([] { return !engine().director.isFading(); }, kPatience);

    // Searched for again, because the node may have moved or been replaced during the waits.
    Node& node = find(target);
    const Point point = middleOf(node);
    // Not `press`, which would run a step: the claimants are read before the game can react to the
    // touch.
    engine().touches.begin(0, fingers_[0] = point);
    const std::vector<Node*> claimants = engine().touches.claimants(0);
    if (node.isOnStage() && isCovered(node, claimants)) {
        fail(target.description() +
             (claimants.empty() ? " takes no tap" : " is covered by " + Target(*claimants.back()).description()));
    }
    return step().release().step(kStepsAfterTap);
}

Robot& Robot::tapAt(Point point) {
    return press(point).release().step(kStepsAfterTap);
}

Robot& Robot::drag(Point from, Point by, Seconds time) {
    press(from);
    // At least one move, however short the time. Each point is reckoned from the start: 100 px in
    // four steps goes to 25, 50, 75 and 100.
    const int steps = std::max(int(time / kStep), 1);
    for (int done = 1; done <= steps; ++done) moveTo(from + by * done / steps);
    return release();
}

// Starts as soon as the target is seen; unlike `tap`, it does not wait for it to rest.
Robot& Robot::drag(const Target& target, Point by, Seconds time) {
    return drag(middleOf(find(target)), by, time);
}

Robot& Robot::type(const Target& box, std::string_view text) {
    constexpr int kLongestText = 500;
    tap(box);
    TextReceiver* receiver = engine().keyboard.receiver();
    if (!receiver) fail(box.description() + " takes no text");
    // The cursor goes behind the text first, so that the backspaces reach all of it, up to
    // `kLongestText` characters.
    receiver->press(Key::End);
    for (int erased = 0; erased < kLongestText; ++erased) receiver->press(Key::Backspace);
    receiver->insertText(text);
    return step();
}

Robot& Robot::pressReturn() {
    if (!engine().keyboard.receiver()) fail("nothing is being edited");
    engine().keyboard.receiver()->press(Key::Return);
    return step();
}

// Notes the finger's place, which `release` needs, as it is given no point.
Robot& Robot::press(Point point, int finger) {
    engine().touches.begin(finger, fingers_[finger] = point);
    return step();
}

Robot& Robot::moveTo(Point point, int finger) {
    engine().touches.move(finger, fingers_[finger] = point);
    return step();
}

Robot& Robot::release(int finger) {
    engine().touches.end(finger, fingers_[finger]);
    return step();
}

Robot& Robot::screenshot(std::string_view name) {
    const Path file = folder() / album_ / fmt::format("{}.png", name);
    // A picture that cannot be saved fails the test but lets it run on.
    EXPECT_TRUE(engine().screenshot().savePng(file)) << file;
    return *this;
}

Path Robot::folder() const {
    return programFolder().parent_path() / shelf_;
}

// Needs a running test, since gtest has no current test info outside one. Whether the picture
// could be saved is ignored, so that the real problem is what gets reported.
void Robot::fail(const std::string& problem) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const Path file = folder() / "failures" / fmt::format("{}.{}.png", test.test_suite_name(), test.name());
    std::ignore = engine().screenshot().savePng(file);
    throw std::runtime_error(fmt::format("{}\n  on screen: {}\n  picture: {}", problem, visibleText(), file.string()));
}

}  // namespace velmoran
