/*
 * Turns the outcome of a fight and its staging into the messages that show it, and replies with
 * them in playing order: opening talk, battle, closing talk, prize. Both talks borrow the
 * formation of the battle, with its type and result replaced.
 */
#include "server/battle/battle.h"

#include "server/role/records.h"

namespace velmoran::server {
namespace {

using Talk = BATTLE_SendBattleTalkResponse;

FormationBlock formationOf(const Outcome& outcome, const Staging& staging) {
    return {.battleType = staging.type,
            .battleResult = outcome.won ? Verdict::Won : Verdict::Lost,
            .battleMapId = staging.battlefield,
            .left = FormationSide::of(outcome.before[SIDE_LEFT]),
            .right = FormationSide::of(outcome.before[SIDE_RIGHT])};
}

Talk talkOf(Talk::Step step, FormationBlock scene, const std::vector<TalkRecord>& lines) {
    // The scene is taken by value, so these changes do not reach the formation in the battle
    // message.
    scene.battleType = BattleType::TYPE_TALK;
    scene.battleResult = Verdict::AsBefore;
    return {step, std::move(scene), lines};
}

BATTLE_SendPrizeResponse shown(const Prize& prize) {
    // Just the first item is shown, and the field stays empty when the prize has none.
    return {.prizeExp = static_cast<int32_t>(prize.exp),
            .prizeMoney = static_cast<int32_t>(prize.copper),
            .prizeCredit = static_cast<int32_t>(prize.prestige),
            .prizeitems = prize.items.empty() ? std::nullopt : std::optional(showItem(prize.items.front()))};
}

}  // namespace

BATTLE_Init startMessage(const Outcome& outcome, const Staging& staging) {
    return {.formation = formationOf(outcome, staging), .films = outcome.films};
}

Talk closingTalk(const Outcome& outcome, const Staging& staging) {
    // A talk shows everyone standing: those who fell in the fight are not in the scene after it.
    const auto standing = [](std::vector<FormationUnit> units) {
        std::erase_if(units, [](const FormationUnit& unit) { return unit.hp <= 0; });
        return FormationSide::of(units);
    };
    FormationBlock scene = formationOf(outcome, staging);
    // The formation holds the sides from before the fight, so both are replaced with those from
    // after it.
    scene.left = standing(outcome.after[SIDE_LEFT]);
    scene.right = standing(outcome.after[SIDE_RIGHT]);
    return talkOf(Talk::STEP_END, std::move(scene), staging.closing);
}

void sendBattle(Call& call, const Outcome& outcome, const Staging& staging) {
    const BATTLE_Init start = startMessage(outcome, staging);
    // The battle message is built first because the opening talk copies its formation, but it is
    // sent second.
    if (!staging.opening.empty()) call.reply(talkOf(Talk::STEP_START, start.formation, staging.opening));
    call.reply(start);
    // A lost fight ends here, with neither closing talk nor prize, even if the staging has them.
    if (!outcome.won) return;
    if (!staging.closing.empty()) call.reply(closingTalk(outcome, staging));
    if (staging.prize) call.reply(shown(*staging.prize));
}

}  // namespace velmoran::server
