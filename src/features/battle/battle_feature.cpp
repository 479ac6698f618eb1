#include <variant>

#include "core/runtime.h"
#include "features/battle/battle.h"
#include "features/battle/battle_controls.h"
#include "features/battle/battle_timing.h"
#include "features/battle/skill_board.h"
#include "shell/fights.h"
#include "shell/shell.h"

namespace velmoran {
namespace {

using Mail = std::variant<BATTLE_Init, BATTLE_SendBattleTalkResponse, BATTLE_SendPrizeResponse>;

void deliver(Battle& battle, Mail& mail) {
    std::visit(
        [&battle](auto& message) {
            using M = std::decay_t<decltype(message)>;
            if constexpr (std::same_as<M, BATTLE_Init>) battle.readInitSegment(std::move(message));
            if constexpr (std::same_as<M, BATTLE_SendBattleTalkResponse>) battle.readTalk(std::move(message));
            if constexpr (std::same_as<M, BATTLE_SendPrizeResponse>) battle.gotPrizeBattleLater(std::move(message));
        },
        mail);
}

/// The battle messages that come while the battle screen is still being made: the request goes out as the loading
/// screen appears, and a quick server answers before the screen exists.
struct EarlyMail {
    std::vector<Mail> waiting;
};

}  // namespace

void addBattle(Shell& shell) {
    battleTiming().loadSettings();
    EarlyMail& early = shell.own<EarlyMail>();
    SceneManager& scenes = shell.scenes;
    shell.listen(scenes.switching, [&early] { early.waiting.clear(); });
    shell.routes.add<route::Battle>([&early] {
        Owned<Battle> battle = make<Battle>();
        for (Mail& mail : std::exchange(early.waiting, {})) deliver(*battle, mail);
        return battle;
    });
    const auto receive = [&early, &scenes](Mail mail) {
        if (Battle::inst) return deliver(*Battle::inst, mail);
        // Kept only for a battle that is on its way; otherwise no fight asked for it.
        if (scenes.target().id == SCENE_ID_BATTLE && scenes.isLoading()) early.waiting.push_back(std::move(mail));
    };
    shell.replies.on<BATTLE_Init>([receive](BATTLE_Init start) {
        Fights::current().started();
        receive(std::move(start));
    });
    shell.replies.on<BATTLE_SendBattleTalkResponse>(receive);
    shell.replies.on<BATTLE_SendPrizeResponse>(receive);
    shell.routes.add<route::SkillBoard>([] { return make<SkillBoard>(); });
    // The pace board is a developer's tool: nothing in the game leads to it.
    shell.startup.addEntrance("skillboard", Startup::Needs::Login, [] { open(route::SkillBoard{}); });
    shell.listen(shell.resumed, [] {
        if (Battle::inst && runtime().platform == Platform::Android) Battle::inst->controls().rebuildCounter();
    });
}

}  // namespace velmoran
