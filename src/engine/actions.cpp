/*
 * Builds the actions that change a node over time. An action is a reusable recipe: its `begin`
 * reads the node when its turn comes and returns a playback that keeps what it read, so runs share
 * no progress. `overTime` turns seconds into a fraction, `alongPath` builds movement on that, and
 * `Chain` plays lists for sequences and repeats. Actions that hold others call the inner `begin`
 * and playback themselves, and the runner sees just the outer one.
 */
#include "engine/actions.h"

#include <limits>

#include "core/fault.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"

namespace velmoran::act {
namespace {

constexpr Seconds kEndless = std::numeric_limits<Seconds>::infinity();

/// `prepare` looks at the node when the action begins, and gives the function that takes the fraction done.
Action overTime(Seconds duration, auto prepare) {
    return {duration, [=](ActionRun& run) {
                // `prepare` runs in `begin` and not when the action is built, so a fade in the
                // middle of a sequence starts from the opacity the node has by then. The lambda is
                // mutable because `apply` may keep state between steps, as in `alongPath`.
                return [=, apply = prepare(run.node)](Seconds time) mutable {
                    // Without a duration there is nothing to divide by, and the action is complete
                    // at once.
                    apply(duration > 0 ? static_cast<float>(time / duration) : 1.0f);
                };
            }};
}

Action instant(auto apply) {
    // Each playback applies the change again, so whoever plays an instant action must do so once;
    // `Chain` sees to that.
    return overTime(0, [=](Node& node) { return [=, &node](float) { apply(node); }; });
}

/// `offsetAt(start, fraction)` is the path. Whatever else moves the node meanwhile shifts the path with it.
Action alongPath(Seconds duration, auto offsetAt) {
    return overTime(duration, [=](Node& node) {
        // `last` is where this action left the node, so a difference at the next step is someone
        // else's move and goes into `base`. If a move by 100 from 0 has reached 50 and the node is
        // then shifted to 60, `base` becomes 10 and the move ends at 110. `start` stays fixed, as
        // the path is measured from it.
        return [=, &node, start = node.pos(), base = node.pos(), last = node.pos()](float t) mutable {
            base += node.pos() - last;
            last = base + offsetAt(start, t);
            node.setPos(last);
        };
    });
}

Point hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * jumps, 1.0f);
    // A parabola for each jump: phase 0.5 gives 4 * height * 0.25, the full height. At t = 1 the
    // phase is back at 0, so the node lands. With 2 jumps the first peak is at t = 0.25.
    return {0, 4 * height * phase * (1 - phase)};
}

// A cubic Bezier curve that starts at the origin, so the term of the first point drops out. The
// other points must be given relative to the start.
Point cubic(Point control1, Point control2, Point end, float t) {
    const float rest = 1 - t;
    return control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) + end * (t * t * t);
}

uint8_t mixChannel(int from, int to, float t) {
    // A fraction beyond 1 can overshoot: from 0 to 255 at 1.1 gives about 281, which would wrap
    // around in eight bits without the clamp.
    return static_cast<uint8_t>(std::clamp(std::lround(mix<float>(from, to, t)), 0L, 255L));
}

/// Plays the same list of actions for a number of rounds, which may be endless.
class Chain {
public:
    Chain(ActionRun& run, std::shared_ptr<const std::vector<Action>> links, double rounds)
        : run_(run), links_(std::move(links)), roundsLeft_(links_->empty() ? 0 : rounds) {}

    // Takes the time since the chain began and catches up on every link that has ended. With links
    // of 1 and 2 seconds and a step straight to 2.5, the first begins and is played at 1, then the
    // second begins and is played at 1.5. `stopped` is read on each turn, so a link that stops the
    // run keeps the next from starting.
    void operator()(Seconds time) {
        while (roundsLeft_ > 0 && !run_.stopped) {
            const Action& link = (*links_)[index_];
            if (!playback_) playback_ = link.begin(run_);
            // A link that ended within the time slack lets the next begin slightly early, and the
            // difference would then be negative.
            if (time + kTimeSlack < linkStart_ + link.duration) return playback_(std::max(time - linkStart_, 0.0));

            // Emptied before the last call, so that the next link, or the same one in a new round,
            // begins afresh and reads the node again.
            std::exchange(playback_, nullptr)(link.duration);
            if (!passTo(linkStart_ + link.duration)) return;
        }
    }

private:
    /// False at the end of an endless round that took no time: such a chain plays once a step.
    bool passTo(Seconds nextStart) {
        linkStart_ = nextStart;
        if (++index_ < links_->size()) return true;
        index_ = 0;
        --roundsLeft_;
        // `linkStart_` runs on across rounds, so it is still 0 only if no link so far took time.
        // An endless chain of such links would never leave the loop; a finite one plays its
        // remaining rounds in the same step.
        return linkStart_ > 0 || std::isfinite(roundsLeft_);
    }

    ActionRun& run_;
    std::shared_ptr<const std::vector<Action>> links_;
    double roundsLeft_;
    size_t index_ = 0;
    Seconds linkStart_ = 0;
    Action::Playback playback_;
};

Action chain(std::vector<Action> actions, double rounds) {
    Seconds round = 0;
    for (const Action& action : actions) round += action.duration;
    auto links = std::make_shared<const std::vector<Action>>(std::move(actions));
    // Endless is set apart because a round of 0 seconds times infinity is not a number.
    return {std::isfinite(rounds) ? round * rounds : kEndless,
            [=](ActionRun& run) { return Chain(run, links, rounds); }};
}

}  // namespace

Action moveBy(Seconds duration, Point offset) {
    return alongPath(duration, [=](Point, float t) { return offset * t; });
}

Action moveTo(Seconds duration, Point place) {
    // The path is the difference from the start, so if something else shifts the node meanwhile,
    // it ends that far from `place`.
    return alongPath(duration, [=](Point start, float t) { return (place - start) * t; });
}

Action jumpBy(Seconds duration, Point offset, float height, int jumps) {
    return alongPath(duration, [=](Point, float t) { return offset * t + hop(height, jumps, t); });
}

Action jumpTo(Seconds duration, Point place, float height, int jumps) {
    return alongPath(duration, [=](Point start, float t) { return (place - start) * t + hop(height, jumps, t); });
}

Action bezierTo(Seconds duration, Point control1, Point control2, Point end) {
    return alongPath(duration,
                     [=](Point start, float t) { return cubic(control1 - start, control2 - start, end - start, t); });
}

Action scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(Seconds duration, float scaleX, float scaleY) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, x = node.scaleX(), y = node.scaleY()](float t) {
            node.setScale(mix(x, scaleX, t), mix(y, scaleY, t));
        };
    });
}

Action rotateBy(Seconds duration, float degrees) {
    return overTime(duration, [=](Node& node) {
        // Sets the angle from the one at the beginning, so unlike moves, two rotations at once do
        // not add up: the later call in a step wins.
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action rotateTo(Seconds duration, float degrees) {
    return {duration, [=](ActionRun& run) {
                // `remainder` gives -180 to 180, the shorter way round: from 350 to 10 it turns by
                // 20 and ends at 370, not back through 340 degrees. The angle is known only in
                // `begin`, so the inner action is built there.
                return rotateBy(duration, std::remainder(degrees - run.node.rotation(), 360.0f)).begin(run);
            }};
}

Action orbit(Seconds duration, float fromDegrees, float byDegrees) {
    return overTime(duration, [=](Node& node) {
        // The z angle is read anew in each step, so a flat rotation that runs alongside is kept.
        return [=, &node](float t) { node.setRotation3D({0, fromDegrees + byDegrees * t, node.rotation()}); };
    });
}

Action fadeTo(Seconds duration, int opacity) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action tintTo(Seconds duration, Color color) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.tint()](float t) {
            node.setTint(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

Action blink(Seconds duration, int times) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, was = node.isVisible()](float t) {
            // Each blink is hidden in its first half and visible in its second: with 2 blinks, t =
            // 0.1 hides and t = 0.4 shows. The end restores what was, so a hidden node ends
            // hidden.
            node.setVisible(t >= 1 ? was : std::fmod(t * times, 1.0f) > 0.5f);
        };
    });
}

Action frames(Seconds duration, std::vector<std::string> pictures) {
    // Without pictures it still takes its time, so a sequence around it keeps its rhythm.
    if (pictures.empty()) return delay(duration);
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(pictures));
    return overTime(duration, [shared](Node& node) {
        // Throws `std::bad_cast` when the node is not a sprite.
        auto& sprite = dynamic_cast<Sprite&>(node);
        return [shared, &sprite, before = std::string(sprite.picture())](float t) {
            // With 4 pictures, t = 0.5 gives index 2. At t = 1 the index is 4, past the list,
            // which brings back the picture from before. The floor at 0 is for a curve that dips
            // below it, as a negative float cannot be cast to size_t.
            const auto index = static_cast<size_t>(std::max(t, 0.0f) * shared->size());
            const std::string& picture = index < shared->size() ? (*shared)[index] : before;
            if (sprite.picture() != picture) sprite.setPicture(picture);
        };
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action remove() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action delay(Seconds duration) {
    return tween(duration, [](float) {});
}

Action call(Callback<> function) {
    // Guarded here too, so that a function that throws does not end the sequence around it.
    return instant([function = std::move(function)](Node&) { guarded(function); });
}

Action tween(Seconds duration, std::function<void(float)> apply) {
    return overTime(duration, [apply = std::move(apply)](Node&) { return apply; });
}

Action sequence(std::vector<Action> actions) {
    return chain(std::move(actions), 1);
}

Action spawn(std::vector<Action> actions) {
    Seconds longest = 0;
    for (Action& action : actions) {
        longest = std::max(longest, action.duration);
        // Without the wrapping, a `call` next to a move of 3 seconds would fire in every step of
        // the move.
        action = sequence({action});  // a chain ends once, however often it is played past its end
    }
    return {longest, [actions = std::move(actions)](ActionRun& run) {
                std::vector<Action::Playback> playbacks;
                playbacks.reserve(actions.size());
                // This only sets up the chains. Each wrapped action reads the node at its first
                // playback, after those before it in the list have played.
                for (const Action& action : actions) playbacks.push_back(action.begin(run));
                return [playbacks = std::move(playbacks)](Seconds time) {
                    for (const Action::Playback& playback : playbacks) playback(time);
                };
            }};
}

Action repeat(int times, Action action) {
    // A count below zero plays nothing and takes no time.
    return chain({std::move(action)}, std::max(times, 0));
}

Action forever(Action action) {
    // Its duration is infinite, so whatever follows it in a sequence is never reached.
    return chain({std::move(action)}, kEndless);
}

Action eased(ease::Curve curve, Action action) {
    const Seconds duration = action.duration;
    return {duration, [=, curve = std::move(curve), action = std::move(action)](ActionRun& run) {
                return [=, playback = action.begin(run)](Seconds time) {
                    // Bends the time and not the result, so it works on any action, chains
                    // included. The end is passed as the exact duration, whatever the curve gives
                    // at 1, and a duration of 0 is never divided by.
                    playback(time < duration ? duration * curve(static_cast<float>(time / duration)) : duration);
                };
            }};
}

}  // namespace velmoran::act
