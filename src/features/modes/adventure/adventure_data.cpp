/*
 * Copies the server's replies into the adventure's data and answers questions about it. In load(),
 * a section that comes empty leaves the earlier values standing, so a reply may bring just what
 * changed; the prizes are the exception and are made anew each time.
 */
#include "features/modes/adventure/adventure_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace velmoran {

void AdventureData::load(const AdventureState& state) {
    allDataSize = static_cast<int>(state.resources.size() + state.prizes.size() + state.deskStates.size() +
                                   state.desks.size() + state.help.size() + state.counts.size());
    if (!state.resources.empty()) resouseData = state.resources;
    prizeItem.clear();
    for (const PrizeGroup<int16_t>& group : state.prizes) {
        // A group with nothing in it is skipped, so a prize's index here need not be its group's
        // index in the reply.
        if (std::optional<Prize> prize = lastPrizeOf(group)) prizeItem.push_back(std::move(*prize));
    }
    if (!state.deskStates.empty()) deskState = state.deskStates;
    if (!state.desks.empty()) {
        deskData.clear();
        // Desks are numbered from 1 in the order of the reply, and the screen finds a guardian by
        // that stage number.
        int stage = 0;
        for (const AdventureDesk& desk : state.desks) deskData[++stage] = desk;
    }
    if (!state.help.empty()) helpMessage = state.help.back().text;
    if (!state.counts.empty()) {
        countData.clear();
        for (const AdventureCount& count : state.counts) countData.push_back(count.value);
    }
}

void AdventureData::loadRankListData(const BATTLE_RankListPassWorldResponse& reply) {
    rankListTitle = reply.bands;
    rankListData = reply.rows;
}

// Reads the loaded states, not the screen's own mark that a box was opened.
bool AdventureData::isHaveBox() const {
    return std::ranges::any_of(deskState,
                               [](const AdventureDeskState& desk) { return desk.value == AdventureDeskState::Box; });
}

// Companions go before fates and fates before items; only the last entry of the first list that
// has any is taken.
std::optional<Prize> lastPrizeOf(const PrizeGroup<int16_t>& group) {
    if (!group.companions.empty()) return Prize(group.companions.back());
    if (!group.fates.empty()) return Prize(group.fates.back());
    if (!group.items.empty()) return Prize(group.items.back());
    return std::nullopt;
}

std::string stageTitle(int stage) {
    static constexpr std::array<std::string_view, 10> kUnits{"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static constexpr std::array<std::string_view, 4> kTens{"", "十", "二十", "三十"};
    // Stage 10 gives 1 and 0, and the empty unit leaves 第十关; 25 gives 第二十五关; 40 has no word for
    // its tens and becomes 第40关.
    const int tens = stage / 10;
    const int units = stage % 10;
    // Past the thirties the number stands in figures.
    if (stage < 1 || tens >= static_cast<int>(kTens.size())) return fmt::format("第{}关", stage);
    return fmt::format("第{}{}关", kTens[static_cast<size_t>(tens)], kUnits[static_cast<size_t>(units)]);
}

}  // namespace velmoran
