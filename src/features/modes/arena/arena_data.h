#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "model/model.h"
#include "protocol/arena.h"

namespace velmoran {

/// One of the five whom the player may challenge.
struct ArenaOpponent {
    int32_t id = 0;
    int8_t sex = 1;
    int32_t level = 0;
    int32_t jobId = 1;
    int32_t rank = 0;
    int32_t winRate = 0;
    std::string name;
    int8_t nameColor = 0;
};

/// The arena as the last list gave it. Every list replaces it whole; the cool-down also counts down by itself.
struct DoushenData {
    /// The cards of the screen, all that a list can fill.
    static constexpr size_t kOpponents = 5;

    std::vector<ArenaOpponent> opponents;
    bool hasReward = false;
    int32_t rewardPop = 0;
    int32_t rewardCoin = 0;
    int32_t remainingTime = 0;
    int32_t pvpTimes = 0;
    int32_t cdTimes = 0;
    /// The daily rewards of the bands from the second on.
    std::vector<int32_t> prizeCoin;
    std::vector<int32_t> prizeCredit;
    ArenaChampion firstPlayer;
    /// The VIP levels that the last top list told, by player: the opponents' lists tell none.
    std::map<int32_t, int> vipLevels;

    /// The opponents' lists are taken as far as the shortest of them reaches, and no further than the cards.
    void load(const BATTLE_RankListArenaResponse& reply);
    int playerNum() const { return static_cast<int>(opponents.size()); }
    void learnVipLevels(const BATTLE_RankListTopTenResponse& list);
    std::optional<int> vipLevelOf(int32_t playerId) const;
};

inline DoushenData& doushenData() {
    return roleState<DoushenData>();
}

/// What a challenge remembers for the arena that the player comes back to, which shows a better rank by an animation.
struct ArenaSnapshot {
    /// The player's rank when the challenge began; none once an arena is left without a challenge.
    std::optional<int32_t> oldRank;
    /// The challenged card, from 1.
    int oldPKIndex = 0;
    /// The row of cards that the challenge left. The animation builds it again, since its screen has gone.
    std::vector<ArenaOpponent> oldBtns;
};

inline ArenaSnapshot& arenaSnapshot() {
    return roleState<ArenaSnapshot>();
}

/// The cool-down's one-second tick, which runs on through battles and the hub until the cool-down is over.
struct ArenaCountdown {
    Timer CDcycle;
};

inline ArenaCountdown& arenaCountdown() {
    return roleState<ArenaCountdown>();
}

/// The first place's golden figure, or the figure that crumbles when a challenger passes it, by sex and job. Jobs
/// beyond the third look like the third.
enum class ArenaFigure { Gold, Crush };
std::string_view arenaFigure(ArenaFigure kind, int8_t sex, int32_t job);

/// Minutes and seconds, the seconds without a leading zero: 125 reads 2:5.
std::string coolDownText(int32_t seconds);

/// The caption of a reward band, from 1 to 10.
std::string_view bandCaption(int band);

/// Starts the countdown unless one runs; a running one goes on with the new value.
void startArenaCountdown();

}  // namespace velmoran
