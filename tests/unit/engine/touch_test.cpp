/*
 * Follows touches through the dispatcher by means of listeners that write what they hear into one
 * shared string. The order of the words shows the order of dispatch, and the marks show which
 * listeners had claimed the touch. Reading the string empties it, so each check covers what
 * happened since the last one.
 */
#include "engine/director.h"
#include "engine/touch_dispatcher.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineTouch : public StageTest {
protected:
    enum Manner { Declines, Claims, Swallows };

    /// Notes `<name>` when offered a touch, then `<name>~` for a move, `<name>.` for the end, `<name>x` for a cancel.
    Node& listener(Node& parent, const std::string& name, Manner manner, int z = 0) {
        // Makes a callback for a given mark. The name is copied into it, since the callbacks
        // outlive the argument.
        const auto note = [=, this](const char* mark) { return [=, this] { heard_ += name + mark + " "; }; };
        Node& node = parent.add<Node>().z(z).get();
        // The offer is noted before the answer is given, so a listener that declines is heard as
        // well. Its swallows flag is set too, but has no effect without a claim.
        node.setTouchListener({.began = [=](const Touch&) { return note("")(), manner != Declines; },
                               .moved = note("~"),
                               .ended = note("."),
                               .cancelled = note("x"),
                               .swallows = manner != Claims});
        return node;
    }
    std::string heard() { return std::exchange(heard_, {}); }

private:
    std::string heard_;
};

TEST_F(EngineTouch, GoesFrontToBackUntilItIsSwallowed) {
    int unswallowed = 0;
    scene().setAllTouchesListener({.ended = [&] { ++unswallowed; }});
    Node& parent = listener(scene(), "parent", Claims);
    Node& wall = listener(parent, "behind", Swallows, -1);
    listener(parent, "top", Declines, 1'000'000'000);
    listener(parent, "early", Claims).setVisible(false);
    listener(parent, "late", Declines);
    listener(scene(), "back", Declines, -5);

    robot.tapAt({5, 5});
    // Among siblings the higher z comes first and then the one added later. Being hidden does not
    // stop "early" from hearing, and a negative z puts "behind" after its own parent. It swallows
    // the touch, so "back" is not offered it.
    EXPECT_EQ(heard(), "top late early parent behind early. parent. behind. ");
    EXPECT_EQ(unswallowed, 0);

    wall.removeTouchListener();
    robot.tapAt({5, 5});
    EXPECT_EQ(heard(), "top late early parent back early. parent. ");
    EXPECT_EQ(unswallowed, 1);
}

TEST_F(EngineTouch, ListenersMayChangeDuringDispatch) {
    Node& doomed = listener(scene(), "doomed", Swallows);
    // Added last, so it is asked first. It declines, yet neither the listener it removes nor the
    // one it adds hears this touch.
    scene().add<Node>()->setTouchListener({.began = [&](const Touch&) {
        doomed.removeTouchListener();
        listener(scene(), "new", Swallows, -1);
        return false;
    }});
    robot.tapAt({5, 5});
    EXPECT_EQ(heard(), "");
}

TEST_F(EngineTouch, IsCancelledWhenItsNodeOrSceneLeavesOrAListenerSaysSo) {
    Node& node = listener(scene(), "a", Claims);
    robot.press({5, 5});
    Owned<Node> kept = node.detach();
    robot.moveTo({6, 6}).release();
    // Detaching cancels the touch at once, so the move and the release find no one to tell.
    EXPECT_EQ(heard(), "a ax ");

    scene().addChild(std::move(kept));
    scene().add<Node>()->setTouchListener(
        {.began = [](const Touch&) { return true; }, .moved = [] { engine().touches.cancelAll(); }});
    // The newer node hears the move first and cancels all touches, so "a" gets its cancel and no
    // move.
    robot.press({5, 5}).moveTo({6, 6}).release();
    EXPECT_EQ(heard(), "a ax ");

    robot.press({5, 5});
    engine().director.pushScene(make<Scene>());
    // The step lets the new scene take over, which cancels the touch before the finger lifts.
    robot.step().release();
    EXPECT_EQ(heard(), "a ax ");
}

}  // namespace
}  // namespace velmoran
