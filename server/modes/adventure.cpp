/*
 * Keeps a role's progress along the row and answers the client's requests about it. Handlers that
 * need this progress reach it through gatesOf, which first renews it when the day has changed. A
 * gate goes from Locked to Current, to Box when it is beaten and to Done when its box is opened;
 * at most one is Current. Stages count from 1 in requests, while the table, desks and tries are
 * indexed from 0. After a fight, an opened box or a restart the client gets the whole state again.
 */
#include "protocol/adventure.h"

#include <algorithm>

#include "server/battle/battle.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/records.h"
#include "server/role/roster.h"
#include "server/world/game_data.h"

// The adventure gates: a row of guardians to beat in turn, each with a box of prizes, a few tries a gate a day, and a
// restart of the whole row for premium currency. The row starts afresh every day.
namespace velmoran::server {
namespace {

using Value = AdventureDeskState::Value;

struct GateRow {
    int32_t guardian = 0;
    std::string name;
    int32_t quality = 0;
    int32_t level = 1;
    double strength = 1;
    int32_t heroes = 3;  // the most that may fight it, the player included
    std::vector<int32_t> enemies;
    Prize box;

    SAVED_FIELDS(guardian, name, quality, level, strength, heroes, enemies, box)
};

struct GateTable {
    std::string help;
    int32_t resetPrice = 0;
    int32_t resetsADay = 0;
    int32_t triesADay = 0;
    // The first and last role level of each ranking band, both included.
    std::vector<std::array<int32_t, 2>> bands;
    std::vector<GateRow> gates;

    SAVED_FIELDS(help, resetPrice, resetsADay, triesADay, bands, gates)
};

const GateTable& table() {
    static const GateTable rows = loadData<GateTable>("adventure");
    return rows;
}

/// The role's row today.
struct Gates {
    static constexpr auto section = "adventure";
    int32_t day = 0;
    std::vector<int8_t> desks;    // by gate
    std::vector<int32_t> tries;   // used today, by gate
    std::vector<int32_t> heroes;  // who fought last
    int32_t turns = 0;            // of this run of the row
    int32_t resets = 0;           // used today
    int32_t best = 0;             // the furthest gate ever beaten
    int32_t bestTurns = 0;

    SAVED_FIELDS(day, desks, tries, heroes, turns, resets, best, bestTurns)
};

// Leaves resets, heroes and the best result alone, so a paid restart does not give back the
// restarts already used or lose the record.
void startRow(Gates& gates) {
    const size_t count = table().gates.size();
    gates.desks.assign(count, Value::Locked);
    if (count > 0) gates.desks.front() = Value::Current;
    gates.tries.assign(count, 0);
    gates.turns = 0;
}

Gates& gatesOf(Call& call) {
    Gates& gates = call.state<Gates>();
    if (const int32_t day = dayNumber(call.server.clock); gates.day != day) {
        // Fields not named here return to their defaults, which is what clears the day's resets.
        // The new value is complete before it is assigned, so the old one can still be read. A new
        // role's row is set up here too, as its day starts at 0.
        gates = {.day = day, .heroes = gates.heroes, .best = gates.best, .bestTurns = gates.bestTurns};
        startRow(gates);
    }
    return gates;
}

/// The gate to fight, or the last one when the row is beaten.
int32_t currentGate(const Gates& gates) {
    const auto current = std::ranges::find(gates.desks, int8_t{Value::Current});
    // Counts from 1: with the first three gates beaten, the Current one is at index 3 and the
    // result is 4.
    if (current != gates.desks.end()) return int32_t(current - gates.desks.begin()) + 1;
    return int32_t(gates.desks.size());
}

std::vector<AdventureCount> counts(std::initializer_list<int32_t> values) {
    std::vector<AdventureCount> out;
    for (const int32_t value : values) out.push_back({value});
    return out;
}

/// Everything: the main view's state.
AdventureState wholeState(Call& call) {
    const Gates& gates = gatesOf(call);
    AdventureState state{.resources = {{.currency = table().resetPrice}}, .help = {{table().help}}};
    for (size_t i = 0; i < table().gates.size(); ++i) {
        const GateRow& gate = table().gates[i];
        state.deskStates.push_back({int8_t(i + 1), Value(gates.desks[i])});
        state.desks.push_back({int32_t(i + 1), gate.guardian, gate.name, gate.quality});
    }
    // The values carry no labels, so their order is what tells them apart: the gate, the turns so
    // far, the restarts left.
    state.counts = counts({currentGate(gates), gates.turns, table().resetsADay - gates.resets});
    return state;
}

bool hasUnopenedBox(const Gates& gates) {
    return std::ranges::find(gates.desks, int8_t{Value::Box}) != gates.desks.end();
}

/// One prize a group, as the client shows them.
std::vector<PrizeGroup<int16_t>> boxPrizes(const Prize& box) {
    std::vector<PrizeGroup<int16_t>> groups;
    groups.reserve(box.items.size() + box.fates.size());
    for (const ItemCount& item : box.items) groups.push_back({.items = {showItem(item)}});
    for (const int32_t fate : box.fates) groups.push_back({.fates = {showFate(fate)}});
    return groups;
}

// Null for 0, a negative stage or one past the row. Callers test the result before they index
// desks or tries with the stage.
const GateRow* gateAt(int8_t stage) {
    return stage >= 1 && size_t(stage) <= table().gates.size() ? &table().gates[size_t(stage - 1)] : nullptr;
}

void askTeam(Call& call, const USER_PassWorldFormationModifyRequest& request) {
    Gates& gates = gatesOf(call);
    const GateRow* gate = gateAt(request.stage);
    if (!gate || gates.desks[size_t(request.stage - 1)] != Value::Current) return call.refuse("这一关现在不能挑战");
    const Role& role = roleOf(call);
    // The player takes the first place and counts towards the limit: with a limit of 3, up to two
    // heroes of the last fight are ticked again. Those the role no longer has are passed over.
    std::vector<int32_t> ticked{role.id};
    for (const int32_t hero : gates.heroes) {
        if (ticked.size() < size_t(gate->heroes) && role.findUnit(hero)) ticked.push_back(hero);
    }
    AdventureState state;
    // The limit and the tries left come first, then the ids of the ticked team, which run to the
    // end of the list.
    state.counts = counts({gate->heroes, table().triesADay - gates.tries[size_t(request.stage - 1)]});
    for (const int32_t id : ticked) state.counts.push_back({id});
    state.prizes = boxPrizes(gate->box);
    call.reply(USER_PassWorldFormationModifyResponse{state});
}

void fight(Call& call, const passworldGate_BattleRequest& request) {
    Gates& gates = gatesOf(call);
    const GateRow* gate = gateAt(request.stage);
    if (!gate || gates.desks[size_t(request.stage - 1)] != Value::Current) return call.refuse("这一关现在不能挑战");
    int32_t& tries = gates.tries[size_t(request.stage - 1)];
    if (tries >= table().triesADay) return call.refuse("挑战次数已用完，请明日再挑战");
    const Role& role = roleOf(call);
    if (request.heroes.empty() || request.heroes.front() != role.id) return call.refuse("主角不能下阵");
    if (request.heroes.size() > size_t(gate->heroes)) return call.refuse("上阵的武将太多了");
    // The battle knows the player as kPlayerRole, while the request names the role's own id, so
    // the first entry is replaced and the loop starts at the second.
    std::vector<RoleId> chosen{kPlayerRole};
    for (size_t i = 1; i < request.heroes.size(); ++i) {
        if (!role.findUnit(request.heroes[i])) return call.refuse("没有这位武将");
        chosen.push_back(request.heroes[i]);
    }
    // A try is used whether the fight is won or lost, but the refusals above cost none.
    ++tries;
    // Leaves out the player, whom askTeam puts in by itself.
    gates.heroes.assign(request.heroes.begin() + 1, request.heroes.end());
    const Outcome outcome =
        simulate(teamOf(role, chosen), enemyTeam(gate->enemies, gate->level, gate->strength), call.server.random);
    // Lost fights add their turns as well, so the record measures the whole run and not just the
    // winning fights.
    gates.turns += int32_t(outcome.films.size());
    // Stage 3 is worth 1500 copper and 600 experience, granted below only after a win.
    const Prize prize{.copper = 500 * request.stage, .exp = 200 * request.stage};
    sendBattle(call, outcome, {.type = BattleType::TYPE_TIANGUAN, .battlefield = kHeavenGateField, .prize = prize});
    if (outcome.won) {
        const auto at = size_t(request.stage - 1);
        gates.desks[at] = Value::Box;
        // The next gate opens with the win and does not wait for the box, so several boxes can be
        // left unopened. After the last gate none is Current.
        if (at + 1 < gates.desks.size()) gates.desks[at + 1] = Value::Current;
        // A further gate beats any number of turns. With a best of gate 5 in 30 turns, gate 5 in
        // 26 replaces it, and so does gate 6 in 40.
        if (request.stage > gates.best || (request.stage == gates.best && gates.turns < gates.bestTurns)) {
            gates.best = request.stage;
            gates.bestTurns = gates.turns;
        }
        grant(call, prize);
    }
    call.reply(passworldGate_BattleResponse{wholeState(call)});
}

void openBox(Call& call, const passworldGate_BoxRequest& request) {
    Gates& gates = gatesOf(call);
    const GateRow* gate = gateAt(request.stage);
    if (!gate || gates.desks[size_t(request.stage - 1)] != Value::Box) return call.refuse("这个宝箱已经打开过了");
    // Checked before anything changes, so the box stays unopened when there is no room for its
    // prizes.
    if (!roomOrRefuse(call, gate->box)) return;
    // Must precede wholeState, which reports the desk as it stands then.
    gates.desks[size_t(request.stage - 1)] = Value::Done;
    grant(call, gate->box);
    AdventureState state = wholeState(call);
    state.prizes = boxPrizes(gate->box);
    call.reply(passworldGate_BoxResponse{state});
}

void restart(Call& call, const passworldGate_RestartRequest& /*request*/) {
    Gates& gates = gatesOf(call);
    if (gates.resets >= table().resetsADay) return call.refuse("今日重置次数已用完，请明天再来吧");
    // startRow overwrites the desks, so a box still waiting would be lost.
    if (hasUnopenedBox(gates)) return call.refuse("还有奖励未领取，请领取奖励");
    // Payment is the last thing that can fail, so the refusals above cost nothing, and a failed
    // payment uses up no restart.
    if (!payOrRefuse(call, {.premium = table().resetPrice})) return;
    ++gates.resets;
    startRow(gates);
    call.reply(passworldGate_RestartResponse{wholeState(call)});
}

void ranking(Call& call, const BATTLE_RankListPassWorldRequest& request) {
    BATTLE_RankListPassWorldResponse reply;
    for (const auto& [from, to] : table().bands) reply.bands.push_back({int8_t(from), int8_t(to)});
    if (reply.bands.empty()) return call.reply(reply);
    const AdventureBand band = request.band ? request.band->band : reply.bands.front();
    std::vector<AdventureRankRow> rows;
    const auto within = [&](int32_t level) { return level >= band.start && level <= band.end; };
    for (const Role& bot : bots()) {
        if (!within(bot.level)) continue;
        // Bots play no gates; their results follow from level and id and so stay the same between
        // requests. In a row of at least eight gates, a bot of level 42 with id 10 shows gate 8
        // and 8 * 6 + 3 = 51 turns.
        const int32_t furthest = std::clamp<int32_t>(bot.level / 5, 1, int32_t(table().gates.size()));
        rows.push_back({int8_t(bot.vipLevel()), bot.name, furthest, furthest * 6 + bot.id % 7});
    }
    const Role& role = roleOf(call);
    const Gates& gates = gatesOf(call);
    // A role that has never beaten a gate has no result to rank.
    if (within(role.level) && gates.best > 0) {
        rows.push_back({int8_t(role.vipLevel()), role.name, gates.best, gates.bestTurns});
    }
    std::ranges::sort(rows, [](const AdventureRankRow& a, const AdventureRankRow& b) {
        // The furthest gate comes first, and among equals the one with fewer turns.
        return a.hightest != b.hightest ? a.hightest > b.hightest : a.times < b.times;
    });
    reply.rows = std::move(rows);
    call.reply(reply);
}

}  // namespace

void addAdventure(Server& server) {
    server.on<passworldGate_AllRequest>(
        [](Call& call, const passworldGate_AllRequest&) { call.reply(passworldGate_ALLResponse{wholeState(call)}); });
    server.on<USER_PassWorldFormationModifyRequest>(askTeam);
    server.on<passworldGate_BattleRequest>(fight);
    server.on<passworldGate_BoxRequest>(openBox);
    server.on<passworldGate_RestartRequest>(restart);
    server.on<BATTLE_RankListPassWorldRequest>(ranking);
}

}  // namespace velmoran::server
