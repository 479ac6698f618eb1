#include "engine/action_runner.h"

#include "core/fault.h"
#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/sweep.h"

namespace velmoran {
namespace {

void advance(ActionRun& run, Seconds elapsed) {
    run.elapsed += elapsed;
    const bool last = run.elapsed + kTimeSlack >= run.action.duration;
    bool goesOn = false;  // an action that throws ends, or it would throw in every step
    guarded([&] {
        if (!run.playback) run.playback = run.action.begin(run);
        run.playback(last ? run.action.duration : run.elapsed);
        goesOn = !last;
    });
    if (!goesOn) run.stopped = true;
}

}  // namespace

void ActionRunner::step(Seconds elapsed) {
    // Actions that start meanwhile wait for the next step.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow
    for (size_t index = 0, count = runs_.size(); index < count; ++index) {
        ActionRun& run = *runs_[index];
        if (!run.stopped && run.node.isOnStage()) advance(run, elapsed);
    }
    dropStopped();
}

void ActionRunner::dropStopped() {
    sweep(runs_, [](const ActionRun& run) { return run.stopped; });
}

}  // namespace velmoran
