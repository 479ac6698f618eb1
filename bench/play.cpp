/*
 * Makes the client's frames for the benches and brings up a fight to measure.
 * startFiveAgainstFive() has the server's code simulate the whole fight first, then shows the
 * battle scene and feeds it the outcome to play.
 */
#include "play.h"

#include <SDL.h>

#include "engine/director.h"
#include "engine/scene.h"
#include "features/battle/battle.h"
#include "model/battle_context.h"
#include "server/battle/battle.h"
#include "server/battle/simulator.h"
#include "server/battle/team.h"
#include "server/role/roster.h"
#include "shell/shell.h"

namespace velmoran {
namespace {

constexpr size_t kSide = 5;
/// Five foes of the last chapters, each of its own looks.
constexpr std::array<int32_t, kSide> kFoes{211, 183, 234, 323, 220};
constexpr int32_t kFoesLevel = 60;
constexpr Seconds kIntoTheFight = 4;

/// The first five of a role's team, in the slots of its formation.
server::Team fiveOf(const server::Role& role) {
    std::vector<RoleId> chosen;
    for (const server::Unit& unit : role.team) chosen.push_back(unit.id);
    // This only ever shortens the list. A role with fewer than five units gets through, and the
    // size check below throws.
    chosen.resize(std::min(chosen.size(), kSide));
    server::Team team = server::teamOf(role, chosen);
    if (team.size() != kSide) throw std::runtime_error(fmt::format("a side of the fight has {}", team.size()));
    return team;
}

}  // namespace

void Play::finishFrame() {
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(engine().window.renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Play::frame() {
    engine().step();
    engine().draw();
    finishFrame();
}

void Play::startFiveAgainstFive() {
    const server::Team left = fiveOf(veteran().withLevel(60).build());
    const server::Team right = server::enemyTeam(kFoes, kFoesLevel);
    // The fixed seed starts the random numbers alike in each run.
    Random random(5);
    const server::Outcome outcome = server::simulate(left, right, random);
    battleContext() = {.requestBattleType = BattleRequestType::TYPE_AREA};
    shell().scenes.showAtOnce(shell().routes.targetOf(route::Battle{}));
    // The next line dereferences Battle::inst, so the scene must be up by the end of this step.
    robot.step();
    Battle::inst->readInitSegment(server::startMessage(outcome, {.type = BattleType::TYPE_PK}));
    // Fading and loading would distort the figures, so the fight counts as under way only after
    // both and a further 4 seconds.
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady() && !engine().director.isFading(); });
    robot.wait(kIntoTheFight);
}

}  // namespace velmoran
