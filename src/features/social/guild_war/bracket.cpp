/*
 * Works out the guild war's bracket from the war data, without drawing anything. Each winner is
 * turned into its slot, and arithmetic on the slot gives the lines on which it advances.
 * matchButtons collects the matches whose two guilds are known, roleIn decides by the phase what a
 * match offers, and battleTeamOf relies on that answer being stored in the match's type. Brackets
 * of eight guilds or fewer start late, so their rounds and lists are shifted.
 */
#include "features/social/guild_war/bracket.h"

#include <algorithm>
#include <array>
#include <span>

namespace velmoran {
namespace {

// The order matters here and in the arrays below: battleTeamOf takes a line's place as the index
// of its match in the winners' list.
constexpr std::array<int, 8> kRound1Lines{1, 2, 5, 6, 9, 10, 13, 14};
constexpr std::array<int, 4> kRound2Lines{17, 18, 21, 22};
constexpr std::array<int, 2> kSemiFinalLines{25, 26};
constexpr std::array<int, 1> kFinalLines{kFinalLine};

int slotOf(const GuildWarData& war, const GuildWarWinner& winner) {
    return war.getGuildIndex(winner.successID);
}

bool between(int n, int low, int high) {
    return n >= low && n <= high;
}

/// The upper slot of a slot's first-round pair.
int upperSlot(int slot) {
    // The slots of a pair stand two apart, on the same side: 5 meets 7 and 6 meets 8. Slot 7 runs
    // up, so it gives 5.
    return runsDown(slot) ? slot : slot - 2;
}

/// Shifts a step's round for a bracket that starts late.
int shifted(int round, int n) {
    // With 3 or 4 guilds the semi-final's steps drive the first-round buttons. With 5 to 8 the
    // second round's steps drive the first round, and the semi-final's drive the second.
    if (between(n, 3, 4) && round == kSemiFinal) return kRound1;
    if (between(n, 5, 8)) {
        if (round == kSemiFinal) return kRound2;
        if (round == kRound2) return kRound1;
    }
    return round;
}

struct Step {
    int fromPhase;
    int round;
    MatchRole role;
};

// In order of phase, because roleIn lets the last matching row win. With 5 to 8 guilds both rows
// of phase 4 fall on the first-round buttons, and the bet, standing later, replaces the look back.
constexpr std::array<Step, 11> kSteps{{
    {2, kRound1, MatchRole::Bet},
    {3, kRound1, MatchRole::Watch},
    {4, kRound1, MatchRole::LookBack},
    {4, kRound2, MatchRole::Bet},
    {5, kRound2, MatchRole::Watch},
    {6, kRound2, MatchRole::LookBack},
    {6, kSemiFinal, MatchRole::Bet},
    {7, kSemiFinal, MatchRole::Watch},
    {8, kSemiFinal, MatchRole::LookBack},
    {8, kFinal, MatchRole::Bet},
    {9, kFinal, MatchRole::Watch},
}};

}  // namespace

bool runsDown(int line) {
    return std::ranges::find(kDownLines, line) != std::end(kDownLines);
}

int secondRoundLine(int slot) {
    const int upper = upperSlot(slot);
    // Closes the gaps between the upper slots, so that 1, 2, 5, 6, 9, 10, 13 and 14 become 17 to
    // 24. Slot 15 has the upper slot 13, and 13 + 16 - 2 * 3 = 23.
    return upper + 16 - 2 * (upper / 4);
}

int getFourIndex(int slot) {
    const bool odd = slot % 2 == 1;
    if (slot <= 8) return odd ? 25 : 26;
    return odd ? 27 : 28;
}

// The result refers to the argument or to a list inside war, so both must outlive it. With 6
// guilds an empty eightGuildList gives fourGuildList; with 9 or more an empty list comes back as
// it is.
const std::vector<GuildWarWinner>& getNewList(const GuildWarData& war, const std::vector<GuildWarWinner>& list) {
    if (!list.empty()) return list;
    const int n = war.guildCount();
    if (n == 2) return war.championList;
    if (between(n, 3, 4)) return war.twoGuildList;
    if (between(n, 5, 8)) return war.fourGuildList;
    return list;
}

std::optional<MatchButton> showButton(const GuildWarData& war, int line) {
    const int n = war.guildCount();
    if (line <= 16) {
        if (!war.getGuildData(line - 1) || !war.getGuildData(line + 1)) return std::nullopt;
        return MatchButton{.id = line, .before = line, .after = line + 2, .count = kRound1};
    }
    std::vector<int> slots;
    int round = kRound2;
    if (line <= 22) {
        for (const GuildWarWinner& winner : between(n, 5, 8) ? war.fourGuildList : war.eightGuildList) {
            const int slot = slotOf(war, winner);
            const int next = slot > 0 ? secondRoundLine(slot) : -1;
            if (next == line || next == line + 2) slots.push_back(slot);
        }
    } else if (line <= 26) {
        if (between(n, 5, 8)) return std::nullopt;
        round = kSemiFinal;
        for (const GuildWarWinner& winner : war.fourGuildList) {
            const int slot = slotOf(war, winner);
            const int quarter = slot > 0 ? getFourIndex(slot) : -1;
            if (quarter == line || quarter == line + 2) slots.push_back(slot);
        }
    } else {
        round = kFinal;
        // Two guilds alone meet in the final at once, before any winner is known.
        if (n == 2 && war.twoGuildList.empty()) {
            for (const GuildWarEntry& entry : war.guildList) slots.push_back(entry.guildPosIndex + 1);
        } else {
            for (const GuildWarWinner& winner : war.twoGuildList) {
                if (const int slot = slotOf(war, winner); slot > 0) slots.push_back(slot);
            }
        }
    }
    // One known guild makes no match. The two are kept in the order of their list, not by height
    // in the bracket.
    if (slots.size() < 2) return std::nullopt;
    return MatchButton{.id = line, .before = slots[0], .after = slots[1], .count = round};
}

std::vector<MatchButton> matchButtons(const GuildWarData& war) {
    std::vector<MatchButton> buttons;
    if (war.timeInterval == 0) return buttons;
    for (const int line : kDownLines) {
        if (auto button = showButton(war, line)) buttons.push_back(*button);
    }
    if (auto final = showButton(war, kFinalLine)) buttons.push_back(*final);
    return buttons;
}

DecidedRounds refreshFailGuild(const GuildWarData& war) {
    DecidedRounds decided;
    const int n = war.guildCount();
    const int phase = war.timeInterval;
    const auto slotsOf = [&war](const std::vector<GuildWarWinner>& list) {
        std::vector<int> slots(list.size());
        std::ranges::transform(list, slots.begin(),
                               [&war](const GuildWarWinner& winner) { return slotOf(war, winner); });
        return slots;
    };
    // The phase tests add up: phase 9 runs the first three blocks and phase 10 all four, so
    // earlier losers and paths stay in the result.
    if (phase >= 4) {
        for (const int slot : slotsOf(getNewList(war, war.eightGuildList))) {
            if (slot < 0) continue;
            const int partner = runsDown(slot) ? slot + 2 : slot - 2;
            // A partner beyond the guild count is an empty slot: with 5 guilds the winner in slot
            // 5 has no one in 7 to mark.
            if (partner <= n) decided.defeated.insert(partner);
            decided.lit.insert(slot);
        }
    }
    if (phase >= 6) {
        const std::vector<int> firsts = slotsOf(war.eightGuildList);
        const std::vector<int> seconds = slotsOf(war.fourGuildList);
        for (const int slot : slotsOf(getNewList(war, war.fourGuildList))) {
            if (slot < 0) continue;
            // The loser is another first-round winner bound for the same line. Slots 3 and 7 both
            // reach 25, so a win for 7 marks 3, unless 3 is in fourGuildList too.
            const auto loser = std::ranges::find_if(firsts, [slot](int other) {
                return other > 0 && other != slot && getFourIndex(other) == getFourIndex(slot);
            });
            if (loser != firsts.end() && std::ranges::find(seconds, *loser) == seconds.end()) {
                decided.defeated.insert(*loser);
            }
            decided.lit.insert(secondRoundLine(slot));
        }
    }
    if (phase >= 8) {
        const std::vector<int> seconds = slotsOf(war.fourGuildList);
        for (const int slot : slotsOf(getNewList(war, war.twoGuildList))) {
            if (slot < 0) continue;
            // Odd slots are on the left and even ones on the right, so equal parity finds the
            // opponent in the semi-final.
            const auto loser = std::ranges::find_if(
                seconds, [slot](int other) { return other > 0 && other != slot && other % 2 == slot % 2; });
            if (loser != seconds.end()) decided.defeated.insert(*loser);
            decided.lit.insert(getFourIndex(slot));
        }
    }
    if (phase >= 10) {
        const std::vector<int> thirds = slotsOf(war.twoGuildList);
        for (const int slot : slotsOf(war.championList)) {
            if (slot < 0) continue;
            for (const int other : thirds) {
                if (other > 0 && other != slot) decided.defeated.insert(other);
            }
            decided.lit.insert(slot % 2 == 1 ? 29 : 30);
        }
    }
    return decided;
}

MatchRole roleIn(const MatchButton& button, const GuildWarData& war) {
    const int phase = war.timeInterval;
    if (phase <= 1) return MatchRole::Hidden;
    if (phase >= 10) return MatchRole::LookBack;
    MatchRole role = MatchRole::Hidden;
    // Runs through all rows without stopping. With 16 guilds in phase 5 a first-round button ends
    // on the look back of phase 4, a second-round one on watch, and the later ones stay hidden.
    for (const Step& step : kSteps) {
        if (step.fromPhase <= phase && shifted(step.round, war.guildCount()) == button.count) role = step.role;
    }
    return role;
}

// The match's type must already hold roleIn's answer; a hidden match or one open for bets gives
// nothing.
std::optional<int32_t> battleTeamOf(const MatchButton& button, const GuildWarData& war) {
    const int n = war.guildCount();
    std::span<const int> lines;
    const std::vector<GuildWarWinner>* winners = nullptr;
    if (button.type == MatchRole::Watch) {
        switch (war.timeInterval) {
            case 3:
                lines = kRound1Lines;
                winners = &war.eightGuildList;
                break;
            case 5:
                lines = between(n, 5, 8)    ? std::span<const int>(kRound1Lines)
                        : between(n, 9, 16) ? std::span<const int>(kRound2Lines)
                                            : std::span<const int>(kSemiFinalLines);
                winners = &war.fourGuildList;
                break;
            case 7:
                lines = between(n, 3, 4)   ? std::span<const int>(kRound1Lines)
                        : between(n, 5, 8) ? std::span<const int>(kRound2Lines)
                                           : std::span<const int>(kSemiFinalLines);
                winners = &war.twoGuildList;
                break;
            case 9:
                lines = kFinalLines;
                winners = &war.championList;
                break;
            default: return std::nullopt;
        }
        const auto place = std::ranges::find(lines, button.id);
        if (place == lines.end()) return std::nullopt;
        const std::vector<GuildWarWinner>& list = getNewList(war, *winners);
        const size_t index = place - lines.begin();
        if (index >= list.size()) return std::nullopt;
        return list[index].battleTeamID;
    }
    if (button.type != MatchRole::LookBack) return std::nullopt;
    switch (button.count) {
        case kFinal: winners = &war.championList; break;
        case kSemiFinal: winners = &war.twoGuildList; break;
        case kRound2: winners = &war.fourGuildList; break;
        default: winners = &war.eightGuildList; break;
    }
    // Looking back goes by slot instead: the first winner that is one of the match's two guilds
    // supplies the id.
    for (const GuildWarWinner& winner : getNewList(war, *winners)) {
        const int slot = slotOf(war, winner);
        if (slot == button.before || slot == button.after) return winner.battleTeamID;
    }
    return std::nullopt;
}

}  // namespace velmoran
