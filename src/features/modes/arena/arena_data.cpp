/*
 * Fills the arena's record and answers the small lookups made on it. load and learnVipLevels take
 * different replies, so a new list of opponents leaves the VIP levels as they were. The countdown
 * lowers the same cdTimes that load sets, once a second, and tells the arena screen when there is
 * one.
 */
#include "features/modes/arena/arena_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/resource.h"
#include "features/modes/arena/doushen_temple.h"
#include "shell/shell.h"

namespace velmoran {

void DoushenData::load(const BATTLE_RankListArenaResponse& reply) {
    // An opponent is spread over eight parallel lists, and the shortest sets the count: five ids
    // with four names give four opponents, so no index runs past a list.
    const size_t count =
        std::min({kOpponents, reply.ids.size(), reply.sex.size(), reply.level.size(), reply.jobId.size(),
                  reply.rank.size(), reply.winRate.size(), reply.name.size(), reply.nameColor.size()});
    opponents.clear();
    for (size_t i = 0; i < count; ++i) {
        opponents.push_back({.id = reply.ids[i],
                             .sex = static_cast<int8_t>(reply.sex[i]),
                             .level = reply.level[i],
                             .jobId = reply.jobId[i],
                             .rank = reply.rank[i],
                             .winRate = reply.winRate[i],
                             .name = reply.name[i],
                             .nameColor = static_cast<int8_t>(reply.nameColor[i])});
    }
    hasReward = reply.hasReward;
    rewardPop = reply.rewardPop;
    rewardCoin = reply.rewardCoin;
    remainingTime = reply.remainingTime;
    pvpTimes = reply.pvpTimes;
    cdTimes = reply.cdTimes;
    prizeCoin = reply.prizeCoin;
    prizeCredit = reply.prizeCredit;
    firstPlayer = reply.firstPlayer;
}

void DoushenData::learnVipLevels(const BATTLE_RankListTopTenResponse& list) {
    // Cleared first, so a player who has dropped out of the top list has no level here any more.
    vipLevels.clear();
    for (size_t i = 0; i < std::min(list.ids.size(), list.vipLevels.size()); ++i) {
        vipLevels[list.ids[i]] = list.vipLevels[i];
    }
}

std::optional<int> DoushenData::vipLevelOf(int32_t playerId) const {
    const auto found = vipLevels.find(playerId);
    // No value means that the last top list did not name the player, which differs from a level of
    // 0.
    return found == vipLevels.end() ? std::nullopt : std::optional(found->second);
}

std::string_view arenaFigure(ArenaFigure kind, int8_t sex, int32_t job) {
    using namespace Resource;
    // By kind, then female and male, then job.
    static const TableText* const kFigures[2][2][3] = {
        {{&RES_DOUSHEN_GOLD_WUSHENNV, &RES_DOUSHEN_GOLD_DOUHUANGNV, &RES_DOUSHEN_GOLD_TIANSHINV},
         {&RES_DOUSHEN_GOLD_WUSHENNAN, &RES_DOUSHEN_GOLD_DOUHUANGNAN, &RES_DOUSHEN_GOLD_TIANSHINAN}},
        {{&RES_DOUSHEN_ARM_WUSHENNV, &RES_DOUSHEN_ARM_DOUHUANGNV, &RES_DOUSHEN_ARM_TIANSHINV},
         {&RES_DOUSHEN_ARM_WUSHENNAN, &RES_DOUSHEN_ARM_DOUHUANGNAN, &RES_DOUSHEN_ARM_TIANSHINAN}}};
    const auto column = static_cast<size_t>(std::clamp<int32_t>(job, 1, 3) - 1);
    // Crush with sex 1 and job 2 gives RES_DOUSHEN_ARM_DOUHUANGNAN; any sex but 0 takes the male
    // row. The table holds addresses, so the text is read at the call.
    return *kFigures[kind == ArenaFigure::Gold ? 0 : 1][sex == 0 ? 0 : 1][column];
}

std::string coolDownText(int32_t seconds) {
    // A negative value reads 0:0. Hours are not split off: 3605 reads 60:5.
    seconds = std::max(seconds, 0);
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

std::string_view bandCaption(int band) {
    static constexpr std::array<std::string_view, 10> kCaptions{
        "第1~50名",    "第51~1百名",  "第1百~2百名", "第2百~5百名",  "第5百~1千名",
        "第1千~5千名", "第5千~1万名", "第1万~5万名", "第5万~10万名", "第10万名以后"};
    // A band outside 1 to 10 gets an empty caption.
    return band >= 1 && band <= 10 ? kCaptions[static_cast<size_t>(band - 1)] : std::string_view{};
}

void startArenaCountdown() {
    Timer& cycle = arenaCountdown().CDcycle;
    if (cycle.running()) return;
    // The shell's own timer, since the countdown belongs to no screen.
    cycle = shell().scheduleFunc(
        [](Seconds) {
            DoushenData& data = doushenData();
            // Starting from 2, the first two ticks show 1 and 0, and the third stops the timer. A
            // new value that arrives before that third tick simply goes on counting.
            if (data.cdTimes <= 0) {
                arenaCountdown().CDcycle.stop();
                return;
            }
            --data.cdTimes;
            if (DoushenTemple* arena = DoushenTemple::inst.get()) arena->showCoolDown(data.cdTimes);
        },
        1);
}

}  // namespace velmoran
