/*
 * Plays by weighted dice. `move` rolls for one kind of act, has the robot carry it out, waits a
 * random while and returns a line that tells what was done. Acts look for their targets among the
 * nodes visible at that moment, and one that finds none falls back to a simpler act: typing to a
 * tap on a control, and that or going back to a tap anywhere. The choices are drawn from
 * `random_`, so the order of the draws is part of what a seed repeats.
 */
#include "support/random_player.h"

#include <fmt/format.h>

#include "engine/keyboard.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"
#include "ui/buttons.h"
#include "ui/edit_box.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

// Out of 100.
constexpr int kTapControl = 46;
constexpr int kTapAnywhere = 12;
constexpr int kDrag = 10;
constexpr int kHold = 4;
constexpr int kType = 8;
constexpr int kGoBack = 12;
// With this the shares come to 94, and the other 6 rolls in 100 only wait. A sum above 100 would
// cut into the last acts that `move` tries.
constexpr int kTwoFingers = 2;

/// The controls nearest the front are the likeliest to take a tap.
constexpr int kFrontControls = 12;

// Compared whole, so the space inside a caption counts.
constexpr std::string_view kLeaving[] = {"取 消", "返回", "关闭", "知道啦"};
constexpr std::string_view kAgreeing = "确 定";

// `tapControl` and `wayBack` both choose by this test, so a node that fails one of its conditions
// is neither tapped as a control nor taken for a way back.
bool isControl(const Node& node) {
    const auto* widget = dynamic_cast<const QWidget*>(&node);
    return widget && node.hasTouchListener() && widget->takesPresses() && node.isOnStage();
}

/// The faces of the buttons that close a window or leave a screen.
const TableText* const kLeavingFaces[] = {
    &Resource::RES_CLOSE,
    &Resource::RES_BACK_ARROW,
    &Resource::RES_BACK_TO_SKY,
    &Resource::RES_CHARGE_VIP_CLOSE,
    &Resource::RES_CHARGE_VIP_FIRST_CLOSE,
    &Resource::RES_FIRST_CHARGE_CLOSE,
    &Resource::RES_DAILYTASK_CLOSE,
    &Resource::RES_BOUNTY_MISSON_CLOSEUP,
};

// A button's picture is that of its `pushup`; a button without one, like a node of another kind,
// answers with its own.
std::string_view faceOf(const Node& node) {
    const auto* button = dynamic_cast<const QButton*>(&node);
    return button && button->pushup ? button->pushup->picture() : node.picture();
}

// Either sign is enough, a known face or a known caption, so a picture button without words is
// found too.
bool leaves(const Node& node) {
    const std::string_view face = faceOf(node);
    if (std::ranges::any_of(kLeavingFaces, [&](const TableText* leaving) { return face == *leaving; })) return true;
    return std::ranges::find(kLeaving, wordsOf(node)) != std::end(kLeaving);
}

// Whole inputs at the edges of what number parsing, markup and text layout take. For instance,
// 2147483648 is one more than a signed 32-bit integer holds, the row of nines is beyond 64 bits
// signed, and 1e309 is beyond a double. Others hold tags, format fields, combining marks,
// right-to-left text and characters outside the 16-bit range.
constexpr std::string_view kTexts[] = {
    "",
    "凌云子",
    "云小侠",
    "你好，一起去打精英关卡吧",
    "0",
    "-1",
    "2147483648",
    "99999999999999999999",
    "1e309",
    " 12 ",
    "<font color='#ff0000'>红</font>",
    "<b>|</b>|<>||<<>>",
    "[color=ff0000]x[/color]",
    "%s%n%d%x{}{0}{:>99999}",
    "\\n\\t\\0",
    "\n\n\n",
    "'; DROP TABLE roles;--",
    "../../../../etc/passwd",
    "😀🐉🏯👨‍👩‍👧‍👦",
    "e\u0301\u0301\u0301",
    "\u200b\u200b\u200d",
    "\u202eevil",
    "مرحبا",
    "안녕하세요",
    "\U0002000B\U0002A6D6",
    "\t \t",
};

// `anyText` strings these together at random. Each is complete UTF-8, so the result is valid in
// whatever order they fall, though a combining mark or a zero-width space may land next to
// anything.
constexpr std::string_view kPieces[] = {"测",     "试", "a",  "Z",  "9",  " ",          "<",  ">",
                                        "|",      "%",  "&",  "'",  "\"", "\\",         "🐉", "\u0301",
                                        "\u200b", "\n", "龍", "ㄅ", "ä",  "\U0001F600", "#",  "{}"};

/// The screen or popup that a node is part of: its ancestor that lies on a main layer or on the scene.
const Node& screenOf(const Node& node) {
    // Climbs until the parent is the host layer or the running scene, or until there is no parent.
    // Two nodes are on the same screen when this gives the same address for both, which is how
    // `wayBack` compares them.
    const Node* screen = &node;
    const Node& host = findGuideParent();
    while (screen->parent() && screen->parent() != &host && screen->parent() != &runningScene()) {
        screen = screen->parent();
    }
    return *screen;
}

}  // namespace

std::string_view wordsOf(const Node& node) {
    // A node's own caption goes before a button's title. The result is empty when there is
    // neither.
    if (!node.caption().empty()) return node.caption();
    if (const auto* button = dynamic_cast<const QButton*>(&node); button && button->title) {
        return button->title->caption();
    }
    return {};
}

std::string describe(const Node& node) {
    const std::string_view words = wordsOf(node);
    const std::string_view picture = faceOf(node);
    return fmt::format("{} at {:.0f},{:.0f}",
                       !words.empty()     ? words
                       : !picture.empty() ? picture
                                          : "a control",
                       middleOf(node).x, middleOf(node).y);
}

std::string RandomPlayer::move() {
    const int roll = random_.between(1, 100);
    int bound = 0;
    // Each call raises `bound` by its share, so the order below matters, and the chain stops at
    // the first that holds. A roll of 55 is over 46 but not over 46 + 12 = 58, and taps anywhere;
    // a roll of 95 passes them all and leaves `done` empty.
    const auto within = [&](int share) { return roll <= (bound += share); };
    std::string done = within(kTapControl)    ? tapControl()
                       : within(kTapAnywhere) ? tapAnywhere()
                       : within(kDrag)        ? drag()
                       : within(kHold)        ? hold()
                       : within(kType)        ? type()
                       : within(kGoBack)      ? goBack()
                       : within(kTwoFingers)  ? twoFingers()
                                              : std::string();
    // Now and then the player looks for a while, and lets a fight or an animation play out.
    const Seconds pause = random_.chance(0.05) ? random_.real(2, 10) : random_.real(0.05, 0.6);
    robot_.wait(pause);
    if (done.empty()) done = "waits";
    return fmt::format("{}, then {:.2f} s", done, pause);
}

Point RandomPlayer::anyPoint() {
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // each time.
    return {float(random_.real(0, winSize().width)), float(random_.real(0, winSize().height))};
}

std::string RandomPlayer::tapControl() {
    std::vector<Node*> controls;
    for (Node* node : visibleNodes()) {
        if (isControl(*node)) controls.push_back(node);
    }
    // Also keeps the index below from being drawn out of an empty list.
    if (controls.empty()) return tapAnywhere();
    // Half the taps go to those in front, which are the likeliest to take them.
    const int front = std::min<int>(kFrontControls, std::ssize(controls));
    // With 40 controls, half the draws are from the first 12 and half from all 40: one of the
    // first 12 gets 1/24 + 1/80, about 5.4%, and one further back 1/80, about 1.3%. With 12 or
    // fewer, both ranges are the same.
    Node& control = *controls[random_.between(0, random_.chance(0.5) ? front - 1 : std::ssize(controls) - 1)];
    // Described before the tap, which may close the screen and take the control with it.
    const std::string what = describe(control);
    robot_.tapAt(middleOf(control));
    return "taps " + what;
}

std::string RandomPlayer::tapAnywhere() {
    const Point point = anyPoint();
    robot_.tapAt(point);
    return fmt::format("taps {:.0f},{:.0f}", point.x, point.y);
}

std::string RandomPlayer::drag() {
    const Point from = anyPoint();
    // Not clamped, so the finger may end outside the window.
    const Point by{float(random_.real(-600, 600)), float(random_.real(-400, 400))};
    const Seconds time = random_.real(0.03, 0.8);
    robot_.drag(from, by, time);
    return fmt::format("drags {:.0f},{:.0f} by {:.0f},{:.0f} in {:.2f} s", from.x, from.y, by.x, by.y, time);
}

std::string RandomPlayer::hold() {
    const Point point = anyPoint();
    const Seconds time = random_.real(0.3, 3);
    robot_.press(point).wait(time).release();
    return fmt::format("holds {:.0f},{:.0f} for {:.2f} s", point.x, point.y, time);
}

std::string RandomPlayer::type() {
    std::vector<Node*> boxes;
    for (Node* node : visibleNodes()) {
        if (dynamic_cast<EditBox*>(node)) boxes.push_back(node);
    }
    if (boxes.empty()) return tapControl();
    Node& box = *random_.pick(boxes);
    robot_.tapAt(middleOf(box));
    TextReceiver* receiver = engine().keyboard.receiver();
    // The tap need not give a box the focus, as something may lie over its middle. The move then
    // ends with the tap alone.
    if (!receiver) return "taps a box that takes no text";

    const std::string text = anyText();
    if (random_.chance(0.5)) {
        // Backspace erases what is before the cursor, so the cursor goes to the end first. The
        // count is drawn without regard to the text, and may be zero or more than the box holds.
        receiver->press(Key::End);
        for (int erased = random_.between(0, 40); erased > 0; --erased) receiver->press(Key::Backspace);
    }
    // The text that follows is inserted without ending this composition first.
    if (random_.chance(0.2)) receiver->compose(anyText());
    receiver->insertText(text);
    if (random_.chance(0.2)) receiver->press(random_.chance(0.5) ? Key::Left : Key::Delete);
    robot_.step();
    const bool done = random_.chance(0.6);
    // Asked for anew, because the step may have closed the box; `receiver` is not used after it.
    if (done && engine().keyboard.receiver()) robot_.pressReturn();
    return fmt::format("types {} bytes{}", text.size(), done ? " and Return" : "");
}

std::string RandomPlayer::anyText() {
    if (random_.chance(0.5)) return std::string(random_.pick(kTexts));
    std::string text;
    // Counts pieces, not bytes. Together with the half taken from `kTexts`, about one call in ten
    // gives 200 to 3000 pieces and four in ten give 1 to 30. The length is drawn once, before the
    // loop.
    for (int length = random_.chance(0.2) ? random_.between(200, 3000) : random_.between(1, 30); length > 0; --length) {
        text += random_.pick(kPieces);
    }
    return text;
}

Node* RandomPlayer::wayBack() {
    Node* agreeing = nullptr;
    // Relies on the nodes coming front first. If a popup has 确 定 and 取 消, the latter is returned,
    // as both share a screen. If it has only 确 定 and the screen behind has a close button, 确 定 is
    // returned, since the popup has to go first.
    for (Node* node : visibleNodes()) {
        if (!isControl(*node)) continue;
        // A popup in front is left by its own buttons: one that only agrees, if that is all it has.
        if (leaves(*node)) return !agreeing || &screenOf(*node) == &screenOf(*agreeing) ? node : agreeing;
        if (!agreeing && wordsOf(*node) == kAgreeing) agreeing = node;
    }
    // Reached when nothing in view leaves. It is null if nothing agrees either, and callers must
    // check for that.
    return agreeing;
}

std::string RandomPlayer::goBack() {
    Node* back = wayBack();
    if (!back) return tapAnywhere();
    const std::string what = describe(*back);
    robot_.tapAt(middleOf(*back));
    return "goes back by " + what;
}

std::string RandomPlayer::twoFingers() {
    const Point first = anyPoint(), second = anyPoint();
    // The second finger goes down and moves while the first is held, and both are lifted before
    // the return, so the next move starts with none down.
    robot_.press(first, 0).press(second, 1).moveTo(second + Point{40, 40}, 1).release(1).release(0);
    return fmt::format("puts two fingers at {:.0f},{:.0f} and {:.0f},{:.0f}", first.x, first.y, second.x, second.y);
}

}  // namespace velmoran
