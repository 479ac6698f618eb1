/*
 * Checks what becomes of nodes, handles, timers, actions and listeners when something is removed
 * or throws at an awkward moment. The largest test crosses a table of ways to get a callback run
 * with a table of removals to do inside it, and then demands that no node is left alive. The
 * others take one case each: work that outlives its node, owners that start new work as they end,
 * a constructor that throws, failing callbacks, and the end of the engine itself.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/sprite.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

using Call = std::function<void()>;

// Turns two of the hooks into callbacks that a trigger can set from outside. The hooks call them
// even when no trigger has done so, so calling an empty Callback must do nothing.
struct Hooked : Node {
    Callback<> settled, leaving;
    void onEnterTransitionFinish() override { settled(); }
    void onExitTransitionStart() override { leaving(); }
};

/// Makes `node`, which is on stage, run the call from one kind of callback.
struct Trigger {
    const char* name;
    void (*fire)(Hooked& node, Robot& robot, const Call& call);
};

// Takes the node off the stage and puts it back, so that enter and settle hooks set after its
// first arrival get their turn. The parent is looked up first, because the detached node no longer
// has one.
void reenter(Node& node) {
    Node& parent = *node.parent();
    parent.addChild(node.detach());
}

void tapWith(Node& node, Robot& robot, TouchListener listener) {
    // A listener has to accept the touch at its beginning to hear the rest of it, so one that only
    // wants moved or ended gets a `began` that says yes.
    if (!listener.began) listener.began = [](const Touch&) { return true; };
    node.setTouchListener(std::move(listener));
    robot.drag({10, 10}, {50, 0});
}

const Trigger kTriggers[] = {
    {"touch began",
     [](Hooked& node, Robot& robot, const Call& call) {
         tapWith(node, robot, {.began = [=](const Touch&) { return call(), true; }});
     }},
    {"touch moved", [](Hooked& node, Robot& robot, const Call& call) { tapWith(node, robot, {.moved = call}); }},
    {"touch ended", [](Hooked& node, Robot& robot, const Call& call) { tapWith(node, robot, {.ended = call}); }},
    {"all touches",
     [](Hooked& node, Robot& robot, const Call& call) {
         node.setAllTouchesListener({.began = call});
         robot.tapAt({10, 10});
     }},
    {"action",
     [](Hooked& node, Robot&, const Call& call) {
         // The move keeps the action unfinished while the call removes the node, so the removal
         // hits an action that is still running.
         node.runAction(act::forever(act::spawn({act::call(call), act::moveBy(1, {9, 9})})));
     }},
    {"timer", [](Hooked& node, Robot&, const Call& call) { node.scheduleFunc(call, 0); }},
    {"animation event",
     [](Hooked& node, Robot&, const Call& call) {
         Armature& armature = node.add<Armature>("flash.json").get();
         armature.onFrameEvent = call;
         armature.play();
     }},
    {"edit event",
     [](Hooked& node, Robot& robot, const Call& call) {
         EditBox& box = node.add<EditBox>(Size{200, 40}).at(200, 200);
         // The text is typed before the callback is set, so the first event it hears comes from
         // the return key.
         robot.type(box, "a");
         box.onEdit = call;
         robot.pressReturn();
     }},
    {"enter", [](Hooked& node, Robot&, const Call& call) { node.whenEntering(call), reenter(node); }},
    {"settle", [](Hooked& node, Robot&, const Call& call) { node.settled = call, reenter(node); }},
    {"leave", [](Hooked& node, Robot&, const Call& call) { node.leaving = call, node.removeFromParent(); }},
    {"exit",
     [](Hooked& node, Robot&, const Call& call) { node.whenExiting(call), node.parent()->removeAllChildren(); }},
    {"cleanup", [](Hooked& node, Robot&, const Call& call) { node.whenCleanedUp(call), node.removeFromParent(); }},
};

struct Removal {
    const char* name;
    void (*run)(Node& node, Node& ancestor);
};

const Removal kRemovals[] = {
    {"itself", [](Node& node, Node&) { node.removeFromParent(); }},
    {"an ancestor", [](Node&, Node& ancestor) { ancestor.removeFromParent(); }},
    {"all of the scene", [](Node&, Node&) { runningScene().removeAllChildren(); }},
    {"the scene", [](Node&, Node&) { engine().director.replaceScene(make<Scene>()); }},
};

class EngineLifetime : public StageTest {};

TEST_F(EngineLifetime, AnyCallbackMayRemoveItsNodeAnAncestorOrTheScene) {
    // Both events are due in the same frame, so the second is still waiting when the callback for
    // the first removes the node.
    ASSERT_TRUE(writeFileAtomically(folder / "flash.json", R"({"size": [9, 9], "movements": [
        {"frames": 2, "loop": true, "events": [{"at": 0, "name": "a"}, {"at": 0, "name": "b"}]}]})"));
    for (const Trigger& trigger : kTriggers) {
        for (const Removal& removal : kRemovals) {
            SCOPED_TRACE(fmt::format("{} removes {}", trigger.name, removal.name));
            Node& ancestor = scene().add<Node>().get();
            Node& parent = ancestor.add<Node>().get();
            Hooked& node = parent.add<Hooked>().get();
            parent.add<Node>();
            const Handle<Node> watched = node;
            const Handle<Node> child = node.add<Node>();
            int calls = 0;
            int cleanups = 0;
            child->whenCleanedUp([&] { ++cleanups; });

            trigger.fire(node, robot, [&] {
                // The count goes up before the removal, because a removal may run this same
                // callback again, as with the leave trigger; only the first call removes. The
                // lines after it use both nodes on purpose: they must stay usable until the
                // callback returns.
                if (calls++ == 0) removal.run(node, ancestor);
                child->setPos(1, 1);
                node.add<Node>();
            });
            robot.step(3);

            EXPECT_GT(calls, 0);
            EXPECT_EQ(cleanups, 1);
            EXPECT_FALSE(watched);
            // Also ends what the callback added and any scene put in place, so the count must come
            // down to zero for each pair.
            engine().clearStage();
            EXPECT_EQ(engine().liveNodes(), 0);
        }
    }
}

TEST_F(EngineLifetime, RemovalEndsHandlesTimersAndListenersAtOnce) {
    Signal<> signal;
    int calls = 0;
    const auto count = [&] { ++calls; };
    const Handle<Node> parent = scene().add<Node>();
    const Handle<Node> child = parent->add<Node>();
    child->listen(signal, count);
    child->scheduleFunc(count, 0);
    child->runAction(act::call(count));
    auto late = child->whileAlive(count);

    parent->removeFromParent();
    EXPECT_FALSE(child);
    // The handle already reads as false, but before the next step the removed node can still be
    // reached. A timer started beneath it now must never fire.
    parent->add<Node>()->scheduleFunc(count, 0);
    signal.emit();
    late();
    robot.step();

    EXPECT_EQ(calls, 0);
    EXPECT_THROW(child->setPos(1, 1), std::logic_error);
}

TEST_F(EngineLifetime, AFinishedTimerOrActionMayOwnANodeWhoseEndStartsMore) {
    int followUps = 0;
    const auto ownerOfANode = [&] {
        auto kept = std::make_shared<Owned<Node>>(make<Node>());
        (*kept)->whenCleanedUp([&] {
            for (int count = 0; count < 50; ++count) {
                scene().scheduleFuncOnce([&] { ++followUps; }, 0);
                scene().runAction(act::call([&] { ++followUps; }));
            }
        });
        // The empty function exists only to hold the node. Once the finished timer or action lets
        // go of it, the cleanup above adds new ones to the scene, just as the old one is being
        // discarded.
        return [kept] {};
    };
    scene().scheduleFuncOnce(ownerOfANode(), 0);
    scene().runAction(act::call(ownerOfANode()));
    robot.step(2);
    // Two owners each start 50 timers and 50 actions.
    EXPECT_EQ(followUps, 200);
}

TEST_F(EngineLifetime, AConstructorThatThrowsLeavesNothingRunning) {
    struct Unfinished : Node {
        std::vector<int> state{1};
        explicit Unfinished(int& calls) {
            // When a constructor throws, the members are destroyed before the base class. A
            // callback run while Node is being taken down, or later, would read a `state` that is
            // gone, so not even the cleanup may call it.
            const auto useState = [this, &calls] { calls += state.front(); };
            Node& child = add<Node>().get();
            child.whenCleanedUp(useState);
            child.scheduleFunc(useState, 0);
            runAction(act::call(useState));
            throw std::runtime_error("unfinished");
        }
    };
    int calls = 0;
    EXPECT_THROW(scene().add<Unfinished>(calls), std::runtime_error);
    robot.step();
    EXPECT_EQ(calls, 0);
}

TEST_F(EngineLifetime, AnExceptionInACallbackIsLoggedOnceAndTheGameGoesOn) {
    const auto fail = [] { throw std::runtime_error("boom"); };
    const Handle<Node> node = scene().add<Node>();
    node->setTouchListener({.began = [&](const Touch&) { return fail(), true; }});
    node->scheduleFuncOnce(fail, 0);
    node->whenExiting(fail);
    node->runAction(act::tween(1, [&](float) { fail(); }));
    // The failed call must not end the sequence: the removal after it still comes, and that sets
    // off the exit callback.
    node->runAction(act::sequence({act::delay(0.5), act::call(fail), act::remove()}));
    robot.tapAt({1, 1}).wait(1);
    EXPECT_FALSE(node);
    // One each for the touch, the timer, the exit, the tween and the sequence. The tween would
    // fail at every step of its second, yet counts once.
    EXPECT_EQ(log.takeFaults("boom"), 5);
}

TEST(EngineShutdown, EndsNodesThatOnlyTimersAndDestructorsStillReach) {
    struct Lingering : Node {
        ~Lingering() override { runningScene(); }
    };
    const AudioDriver silence(AudioDriver::kNone);
    const TempFolder folder;
    const Runtime world(folder.path(), folder.path());
    QObject service;
    Handle<Node> watched;
    {
        const Engine shortLived({.offscreen = true});
        auto kept = std::make_shared<Owned<Node>>(make<Lingering>());
        watched = kept->get();
        // `service` outlives the engine, and `kept` goes at the end of the block, before the
        // engine does. That leaves the timer as the node's last owner, so shutting down must drop
        // timers while runningScene(), called by the node's destructor, still works.
        service.scheduleFunc([kept] {}, 1);
    }
    EXPECT_THROW(*watched, std::logic_error);
}

}  // namespace
}  // namespace velmoran
