// Whole frames of the game against replaying the very calls of the renderer that each of them made.

#include <fmt/format.h>

#include "call_record.h"
#include "engine/director.h"
#include "features/battle/battle.h"
#include "measure.h"
#include "play.h"

namespace velmoran {
namespace {

constexpr int kFrames = 101;
constexpr Seconds kSettling = 3;

/// Each turn the game makes a frame while its calls are kept, and then the calls alone are made again.
double againstReplay(benchmark::State& state, Play& play) {
    CallRecord record;
    const double ratio = timeRatio(
        state,
        [&] {
            record.start();
            Play::frame();
            record.stop();
        },
        [&] {
            record.replay();
            Play::finishFrame();
        },
        [&] { play.betweenFrames(); });
    state.SetLabel(fmt::format("{} calls of the renderer, {} of them drawing", record.calls(), record.drawCalls()));
    return ratio;
}

void hubFrames(benchmark::State& state) {
    Play play;
    play.enterHub(veteran());
    play.robot.wait(kSettling).screenshot("hub");
    state.counters["hub_vs_replay"] = againstReplay(state, play);
}
BENCHMARK(hubFrames)->Iterations(kFrames);

void battleFrames(benchmark::State& state) {
    Play play;
    play.enterHub(veteran().withLevel(60));
    play.startFiveAgainstFive();
    play.robot.screenshot("battle");
    state.counters["battle_vs_replay"] = againstReplay(state, play);
    if (!Battle::inst || Battle::inst->isFinishedBattle()) state.SkipWithError("the fight ended before the frames did");
}
BENCHMARK(battleFrames)->Iterations(kFrames);

}  // namespace
}  // namespace velmoran
