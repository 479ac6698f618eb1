#pragma once

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/color.h"
#include "core/geometry.h"
#include "engine/action.h"
#include "engine/ease.h"

/// The stock of actions: `node.runAction(act::sequence({act::fadeOut(0.3), act::remove()}))`.
namespace velmoran::act {

// Moves that run at the same time add up.
Action moveBy(Seconds duration, Point offset);
Action moveTo(Seconds duration, Point place);
Action jumpBy(Seconds duration, Point offset, float height, int jumps = 1);
Action jumpTo(Seconds duration, Point place, float height, int jumps = 1);
/// Along a cubic curve to `end`, bent towards the two control points.
Action bezierTo(Seconds duration, Point control1, Point control2, Point end);

Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float scaleX, float scaleY);
/// Clockwise.
Action rotateBy(Seconds duration, float degrees);
/// By the shorter way round.
Action rotateTo(Seconds duration, float degrees);
/// A turn in perspective about the node's upright axis.
Action orbit(Seconds duration, float fromDegrees, float byDegrees);

Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action tintTo(Seconds duration, Color color);
/// Ends as visible as it began.
Action blink(Seconds duration, int times);
/// Shows each picture in turn on a `Sprite`, then the one that it had before.
Action frames(Seconds duration, std::vector<std::string> pictures);

Action show();
Action hide();
Action remove();
Action delay(Seconds duration);
/// An exception in `function` is logged, and what follows in a sequence still runs.
Action call(Callback<> function);
/// Anything else that changes over time: `apply` is given the fraction done.
Action tween(Seconds duration, std::function<void(float)> apply);

/// One after another. Time left over from one goes to the next, and none is skipped however long a step is.
Action sequence(std::vector<Action> actions);
/// All at once.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(ease::Curve curve, Action action);

}  // namespace velmoran::act
