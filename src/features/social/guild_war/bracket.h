#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "features/social/guild_war/guild_war_data.h"

// The rules of the bracket: which matches stand where, which guilds have fallen, which paths are lit, and what each
// match button does in each phase. Slots and lines count from 1.

namespace velmoran {

/// Lines whose vertical part runs down to meet a partner, which starts below and runs up.
inline constexpr int kDownLines[] = {1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25, 26};
inline constexpr int kFinalLine = 30;

bool runsDown(int line);
/// The line 17 to 24 that a slot's pair leads on to.
int secondRoundLine(int slot);
/// The line 25 to 28 on which a slot reaches the semi-final.
int getFourIndex(int slot);

enum class MatchRole : int8_t { Hidden = 0, Bet = 1, Watch = 2, LookBack = 3 };

/// Round markers of the buttons.
enum Round : int { kRound1 = 0, kRound2 = 16, kSemiFinal = 24, kFinal = 28 };

struct MatchButton {
    int id = 0;  // the line that runs down into its meeting point; 30 for the final
    int before = 0;
    int after = 0;
    int count = kRound1;
    MatchRole type = MatchRole::Hidden;
};

/// A round's list, or for a small bracket the later list that stands for it while it is empty.
const std::vector<GuildWarWinner>& getNewList(const GuildWarData& war, const std::vector<GuildWarWinner>& list);

/// The button at the meeting point of a line, when both its guilds are known.
std::optional<MatchButton> showButton(const GuildWarData& war, int line);
/// Every button of the bracket, in the order they are made; none before the war has begun.
std::vector<MatchButton> matchButtons(const GuildWarData& war);

struct DecidedRounds {
    std::set<int> defeated;  // slots
    std::set<int> lit;       // lines
};
DecidedRounds refreshFailGuild(const GuildWarData& war);

/// What a button does in the war's phase.
MatchRole roleIn(const MatchButton& button, const GuildWarData& war);

/// The id under which a watched or recalled match keeps its battles.
std::optional<int32_t> battleTeamOf(const MatchButton& button, const GuildWarData& war);

}  // namespace velmoran
